#!/usr/bin/env bash
# The control program starts its module; menus, accents and the end code arrive.
source "$(dirname "$0")/desktop.sh"

printf '%-29s;\r\n' 'A0zoKadro/13.2 13.2 A ZODAT' 'F0FIS' 'F1' >ZODAT.ZOK
printf '\x1A' >>ZODAT.ZOK

start ZORKDRP
control=$started
await_title 'Menu Principal I'

start ZORKDRP
answer Return
ends_with 1 "$started"
await_title 'Menu Principal I'

keys alt+e i
await_popup
keys d
await_title 'Disciplinas'
keys Tab
types F
keys dead_acute
types ISICA
keys Return alt+f g
await 'the typed name in the file' file_holds ZODAT.ZOK 'F0FIS  FÍSICA'

keys alt+f s
answer alt+s
ends_with 0 "$control"
await 'every process to end' nothing_runs
[[ -s STATUSV.ZO ]] || fail 'the status file was not written'

start ZORVARP
await_title 'Vardin.*SELEC'
pkill -9 -P "$started"
ends_with 1 "$started"
