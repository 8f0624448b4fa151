// A program that includes the one public header named by VESK_HEADER (`<vesk/...>`).
#include VESK_HEADER
