// A small shared library that the native-call tests load by path. Every
// export has a lower-case name, as C libraries do.
#include <cstring>

extern "C" {

// Wraps around as the machine's addition does (the tests pass INT_MAX + 1).
int add_ints(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
signed char neg_char(signed char c) { return static_cast<signed char>(-c); }
unsigned char inc_uchar(unsigned char c) { return static_cast<unsigned char>(c + 1); }
short half_short(short s) { return static_cast<short>(s / 2); }
unsigned short inc_ushort(unsigned short s) { return static_cast<unsigned short>(s + 1); }
unsigned int twice_unsigned(unsigned int u) { return u * 2u; }
float mul_float(float a, float b) { return a * b; }
double div_double(double a, double b) { return a / b; }
int digits(int a, int b, int c) { return a * 100 + b * 10 + c; }

static int g_recorded = 0;
void record_int(int x) { g_recorded = x; }
int recorded(void) { return g_recorded; }

int text_length(const char* s) { return static_cast<int>(std::strlen(s)); }

int sum_ints(const int* a, int n) {
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += a[i];
  return sum;
}

int sum_bytes(const unsigned char* a, int n) {
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += a[i];
  return sum;
}

// Keeps a copy of the n bytes it was given and answers where the copy is.
static unsigned char g_captured[64];
const unsigned char* capture(const unsigned char* p, int n) {
  std::memset(g_captured, 0xEE, sizeof g_captured);
  std::memcpy(g_captured, p, static_cast<std::size_t>(n));
  return g_captured;
}

const char* greeting(void) { return "static text"; }
}
