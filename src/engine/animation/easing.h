#pragma once

/// How a value travels from one key to the next. Step holds the old value until the new key's time.
enum class Ease { Linear, Step, In, Out, InOut, InCubic, OutCubic, InOutCubic, InBack, OutBack, OutBounce, OutElastic };

/// Maps progress from 0 to 1; the Back and Elastic kinds overshoot.
float ApplyEase(Ease ease, float t);
