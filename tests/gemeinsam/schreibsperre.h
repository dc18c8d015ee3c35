#pragma once

// While set, every rename onto a highscore table fails with EROFS, as on a disk turned read-only:
// the game writes its table through a draft renamed over it, so reading goes on and every write
// fails. For the whole process, which a walk runs alone in.
void sperreTabellenschreiben(bool gesperrt);
