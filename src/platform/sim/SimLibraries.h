#pragma once
// Installs the platform's own classes and every simulated maker library into a new registry.
namespace platform {

class JavaRegistry;

void InstallPlatformClasses(JavaRegistry& registry);

}  // namespace platform
