/*
 * Entry point: passes the arguments on and returns the application's exit status.
 */
#include "app/application.h"

int main(int argc, char* argv[])
{
    return zem::runApplication(argc, argv);
}
