// Keeps a library target valid while its folder has no unit of its own yet.
