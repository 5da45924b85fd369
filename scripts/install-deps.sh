#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs to build, test and run.
# Only installs what is missing, so repeated runs are quick.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-declarative-dev qt6-tools-dev-tools
  qcoro-qt6-dev libsqlitecpp-dev libsqlite3-dev
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qtquick-dialogs qml6-module-qttest qml6-module-qtquick-shapes
  fonts-sil-ezra fonts-cabinsketch
  libqt6svg6
  xvfb xauth x11-utils poppler-utils
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus dbus-x11 xdotool orca
  appstream clang libclang-rt-14-dev
  lintian debootstrap
  qt6-multimedia-dev klettres-data sox libsox-fmt-base pulseaudio pulseaudio-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
