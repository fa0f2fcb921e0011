// The API library's sources are added beside this file; it keeps the target non-empty until then.
