#!/usr/bin/env bash
# Checks an installed Quenvar package as a desktop would see it: the desktop
# entry and the metainfo validate, the file types and icons are registered,
# and two normal users each run tovald from the PATH with their own settings
# while the shipped folder stays untouched. Run as root (or with sudo) after
# apt-get install ./quenvar_*.deb.
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
tools=(desktop-file-utils appstream)
missing=()
for p in "${tools[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi

fail() { echo "check-installed: $*" >&2; exit 1; }

[ "$(command -v tovald)" = /usr/bin/tovald ] || fail "tovald is not /usr/bin/tovald on the PATH"
desktop-file-validate /usr/share/applications/org.quenvar.Quenvar.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.quenvar.Quenvar.metainfo.xml
grep -q 'application/x-quenvar-project.*\*\.qvp' /usr/share/mime/globs2 || fail "*.qvp is not a registered file type"
grep -q 'application/x-quenvar-design.*\*\.qvd' /usr/share/mime/globs2 || fail "*.qvd is not a registered file type"
grep -q 'application/x-quenvar-categories.*\*\.qvc' /usr/share/mime/globs2 || fail "*.qvc is not a registered file type"
for s in 16 32 48 256; do
  [ -f /usr/share/icons/hicolor/${s}x${s}/apps/org.quenvar.Quenvar.png ] || fail "no ${s}px program icon"
done
[ -f /usr/share/man/man1/tovald.1.gz ] || fail "no man page"
[ ! -w /usr/share/quenvar ] || [ "$(id -u)" -eq 0 ] || fail "/usr/share/quenvar is writable"
before=$(cd /usr/share/quenvar && find . -printf '%p %s %T@\n' | sort | sha256sum)

# Two people sharing the machine.
as_user() {
  local user=$1; shift
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "$user" -- env -i HOME="/home/$user" PATH=/usr/local/bin:/usr/bin:/bin "$@"
  else
    $SUDO -u "$user" env -i HOME="/home/$user" PATH=/usr/local/bin:/usr/bin:/bin "$@"
  fi
}
for user in quenvar-ci-a quenvar-ci-b; do
  id "$user" >/dev/null 2>&1 || $SUDO useradd --create-home --shell /bin/bash "$user"
  rm -rf "/tmp/x-$user"
  as_user "$user" tovald demo "/tmp/x-$user" >/dev/null
  [ -f "/tmp/x-$user/cd/autorun.inf" ] || fail "the demo of $user was not built"
done
# What the window saves at exit: one language for each of them.
as_user quenvar-ci-a sh -c 'mkdir -p ~/.config/quenvar && printf "[settings]\r\nlanguage=1\r\n" > ~/.config/quenvar/quenvar.dat'
as_user quenvar-ci-b sh -c 'mkdir -p ~/.config/quenvar && printf "[settings]\r\nlanguage=3\r\n" > ~/.config/quenvar/quenvar.dat'
for user in quenvar-ci-a quenvar-ci-b; do
  as_user "$user" tovald export "/tmp/x-$user/demo.qvp" html "/tmp/x-$user/list.html"
done
grep -q 'Описание' /tmp/x-quenvar-ci-b/list.html || fail "the second user's language was not used"
! grep -q 'Описание' /tmp/x-quenvar-ci-a/list.html || fail "the first user got the second user's language"
after=$(cd /usr/share/quenvar && find . -printf '%p %s %T@\n' | sort | sha256sum)
[ "$before" = "$after" ] || fail "running tovald changed /usr/share/quenvar"
echo "check-installed: the package works for two users"
