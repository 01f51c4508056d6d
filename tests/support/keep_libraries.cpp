// The graphics driver never frees some of its tables. Once it has been unloaded, nothing points to
// them and the leak checker blames the test, so under that checker libraries stay loaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) { return 0; }
#endif
