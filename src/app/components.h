#pragma once

/// Lets data files name the components of every layer above the engine.
void RegisterAllComponents();
