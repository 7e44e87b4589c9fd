"""Reads and checks the content tables, the tuning and the editions."""
