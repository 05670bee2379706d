#!/usr/bin/env bash
# Runs a private Samba server in the foreground for the network tests: one
# guest-writable share "Test" on 127.0.0.1 at the given port, everything it
# keeps (locks, state, logs) under the given folder. Ends with SIGTERM.
#   bash serve.sh <folder> <port>
set -euo pipefail
root=$1
port=$2
smbd=$(command -v smbd || echo /usr/sbin/smbd)
if [ ! -x "$smbd" ]; then
    echo "smbd not found: install the Debian package samba (tools/build.sh test does)" >&2
    exit 127
fi
mkdir -p "$root/share" "$root/state" "$root/lock" "$root/pid" "$root/private" "$root/cache" "$root/log"
chmod 0777 "$root/share"
cat >"$root/smb.conf" <<CONF
[global]
    server role = standalone server
    workgroup = WORKGROUP
    netbios name = ZVTEST
    interfaces = 127.0.0.1
    bind interfaces only = yes
    smb ports = $port
    disable netbios = yes
    disable spoolss = yes
    load printers = no
    printcap name = /dev/null
    map to guest = Bad User
    guest account = $(id -un)
    lock directory = $root/lock
    state directory = $root/state
    cache directory = $root/cache
    pid directory = $root/pid
    private dir = $root/private
    ncalrpc dir = $root/state/ncalrpc
    log file = $root/log/smbd.log
    max log size = 0
    passdb backend = tdbsam:$root/private/passdb.tdb
    rpc_server:default = disabled
[Test]
    path = $root/share
    guest ok = yes
    read only = no
    force user = $(id -un)
CONF
# smbd makes a session of its own (it ends its whole process group when it
# stops), which a process group leader cannot: it runs as a child of this shell.
"$smbd" --foreground -s "$root/smb.conf" &
server=$!
trap 'kill -TERM $server 2>/dev/null; wait $server' TERM INT
wait $server
