#pragma once

// Makes every window of the program known to the window registry.
void RegisterAllForms();
