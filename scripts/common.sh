# Set-up shared by ./run, ./test and CI. Source it from the repository's root.

# Installs whichever of packages.txt this machine lacks.
install_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' packages.txt); do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: everything when no target is named.
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
  cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target} "$@"
}
