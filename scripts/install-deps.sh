#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test the editor.
# Quiet and quick when everything is already present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libx11-dev qt6-pdf-dev libsynctex-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  nkf fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk fonts-noto-color-emoji
  xvfb xauth poppler-utils tidy adwaita-icon-theme libqt6svg6 qt6-translations-l10n
  texlive-lang-japanese texlive-latex-base texlive-binaries texlive-luatex texlive-latex-recommended
  openbox xdotool x11-utils
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
