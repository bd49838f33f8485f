#!/usr/bin/env bash
# Installs what the fuzzing of the tasking compilers needs (AFL++ with its
# clang-based compiler), where it is missing.
set -euo pipefail
if ! command -v afl-fuzz >/dev/null || ! command -v afl-clang-fast++ >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq afl++ >/dev/null
fi
