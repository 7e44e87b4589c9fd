"""Synthesis, speech and mastering for the steps that bake sounds and voice-over."""
