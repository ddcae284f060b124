#pragma once

// The editor driven as a user would drive it, in a process of its own, so that tests can kill it
// or start it again. A test program runs a scenario instead of its tests when the environment
// names one (PANELORA_SCENARIO); what the scenario finds is written to PANELORA_OUT.
//   edit           makes a template with a few edits, writes the writer's bytes of it to OUT,
//                  waits until the editor has copied it for recovery, then touches OUT.ready and
//                  keeps running until it is killed;
//   edit-and-exit  the same, then closes the editor without saving;
//   edit-then-fill the same as edit, but once the copy is there the disk is full: twelve layers
//                  more are added and their copy fails before OUT.ready is touched;
//   restart        starts the editor, restores what it is offered (discards it when
//                  PANELORA_RECOVERY_ANSWER is "discard"), and writes to OUT what it
//                  shows once the start screen has gone (the popups it opened, the template's
//                  bytes, path and modified flag, the caption and its mark); then exits without
//                  saving.
// Returns the scenario's exit code, or -1 when no scenario is named.
int RunScenarioIfNamed();
