#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps a few kilobytes in its globals. Were it unloaded, they would be reported as leaks
// from nowhere, which no suppression can name; so under the leak checker no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

#endif
