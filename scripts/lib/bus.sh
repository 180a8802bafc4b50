# A private D-Bus session bus for the test scripts; sourced.

# Writes to FILE the configuration of a session bus listening on SOCKET that
# starts no services on demand: everything on it is the test's own.
# Usage: bus_config_schreiben FILE SOCKET
bus_config_schreiben() {
    cat >"$1" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:path=$2</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
}
