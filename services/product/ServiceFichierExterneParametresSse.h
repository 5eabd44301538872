#pragma once
// The antivirus settings of the web server: section ANTIVIRUS of the
// settings file, read once at start-up.
//
//   ACTIF       1 to scan every stored file; anything else (the default): off
//   NOM         the scanner's display name
//   ADRESSE     its IPv4 address, loopback only (default 127.0.0.1)
//   PORT        its TCP port (default 1344)
//   SOCKET      a local stream socket's path, used in place of the address
//   TYPECLIENT  sent as the ICAP User-Agent
//
// The scanner is a daemon of this machine: an address off loopback, or one
// that does not read, is refused with an anomaly event at start-up, and
// while scanning is on every file is then refused (never stored unscanned).
#include <vector>

#include "core/InterfacesApplication.h"
#include "services/product/ServiceFichierExterneVlq.h"

namespace services::product {

inline constexpr char16_t kSectionAntiVirus[] = u"ANTIVIRUS";

class TParametresSseServeurHttp : public core::TObjetInterfacable, public virtual IParametresSse {
 public:
  // Reads the section (nothing for a null root) and journals a refused address.
  explicit TParametresSseServeurHttp(platform::NoeudXml ARacine);
  void LireParametresSse(TypeParametresSse& AParametres) override { AParametres = FParametres; }
  // Why the address was refused; empty when it was not.
  const String& Refus() const { return FRefus; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  TypeParametresSse FParametres;
  String FRefus;
};

// Registers the settings under IParametresSse; answers that GUID.
std::vector<core::TGUID> EnregistrerParametresSse(core::IPersistanceParametresApplicatif& APersistance);

}  // namespace services::product
