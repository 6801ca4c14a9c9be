#pragma once
// An empty placeholder class that some authored data still names.

class COMMENTED_Scripts {};
