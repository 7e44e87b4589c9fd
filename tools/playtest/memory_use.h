#pragma once

/// The memory that this process has in use now, and the most it has ever had.
int ResidentMiB();
int PeakResidentMiB();
