# Sourced by the scripts: $top, $build, and as_owner CMD... running CMD as the user who
# owns the source tree. Root working in someone else's tree leaves no file of its own
# there, or that user's next build would fail on it.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build
owner_uid=$(stat -c %u "$top")
as_owner=()
if [ "$(id -u)" -eq 0 ] && [ "$owner_uid" -ne 0 ]; then
    owner=$(getent passwd "$owner_uid" | cut -d: -f1) || true
    if [ -z "$owner" ]; then
        echo "$(basename "$0"): $top belongs to uid $owner_uid, who has no account here: run this script as the tree's owner, or give the tree to a user first (chown -R)." >&2
        exit 1
    fi
    as_owner=(runuser -u "$owner" --)
fi
as_owner() { "${as_owner[@]}" "$@"; }
