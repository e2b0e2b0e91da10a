# Sourced by the scripts: installs the Debian packages a step needs, only
# those that are missing, with one apt-get run.
#   need_command COMMAND PACKAGE...  when COMMAND is not on the PATH
#   need_package PACKAGE             when PACKAGE is not installed
#   need_build_tools                 cmake, make, g++, the static C library
#   install_needed [APT-OPTION...]   installs what was found missing

needed=()

need_command() {
  local command=$1
  shift
  command -v "$command" >/dev/null || needed+=("$@")
}

need_package() {
  dpkg -s "$1" >/dev/null 2>&1 || needed+=("$1")
}

need_build_tools() {
  need_command cmake cmake
  need_command make make
  need_command g++ g++
  need_package libc6-dev
}

install_needed() {
  [ ${#needed[@]} -gt 0 ] || return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$@" \
    "${needed[@]}"
  needed=()
}
