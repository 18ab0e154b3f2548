# Shared by the build-and-run and build-and-test commands: the packages a fresh Debian 12 needs.
# Sourced, not run.

vosmaren_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs the named Debian packages that are missing. As root it uses apt-get; otherwise it names
# them and stops.
vosmaren_need_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them first (as root: apt-get install ${missing[*]}), or run this command as root." >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..."
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install -y -q --no-install-recommends "${missing[@]}" >/tmp/vosmaren-apt.log 2>&1; then
        apt-get update -q >>/tmp/vosmaren-apt.log 2>&1
        apt-get install -y -q --no-install-recommends "${missing[@]}" >>/tmp/vosmaren-apt.log 2>&1 || {
            echo "apt-get could not install ${missing[*]}; see /tmp/vosmaren-apt.log" >&2
            exit 1
        }
    fi
}

# What building the program needs.
vosmaren_build_packages=(cmake make g++ qt6-base-dev libgl-dev fonts-nanum fonts-dejavu-core fonts-liberation)

# Configures and builds into the given folder.
vosmaren_build() {
    local dir="$1"
    shift
    cmake -S "$vosmaren_root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}
