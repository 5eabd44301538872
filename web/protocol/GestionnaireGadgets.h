#pragma once
// The desktop gadgets' manager as the entry handlers reach it: one instance,
// registered in the extension registry under IGestionnaireGadgets::IID. It
// builds the gadget packages and answers the gadgets' data requests; the
// student a gadget serves travels as the link code below.
#include <optional>
#include <string>

#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace webserver {
class TKxConnexionHttp;
}

namespace web::protocol {

struct IGestionnaireGadgets : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{70304C72-73E1-4FAD-B6F8-E1241D25A7BA}");
  // The package of a gadget kind for the student of that Ident, in
  // memory; none when no student has it or no package can be built.
  virtual std::optional<std::string> GenererPaquetGadget(webserver::TKxConnexionHttp& AConnexion, core::Cardinal AIdentEleve,
                                                         core::StringView ANomFichier, core::Integer AGenreGadget,
                                                         core::Integer AGenreEspace) = 0;
  // A gadget's data request ("ParametresGadget"): the answer text.
  virtual core::String TraiterAppelGadget(core::StringView ARequete, webserver::TKxConnexionHttp& AConnexion) = 0;
  // The package's file name for that student and kind; empty when no student has it.
  virtual core::String NomFichierPaquetGadget(core::Cardinal AIdentEleve, core::Integer AGenreEspace,
                                              core::Integer AGenreGadget) = 0;
};

// The registered manager, nil when none.
core::TRef<IGestionnaireGadgets> ObtenirGestionnaireGadgets();

// A student's Ident as a gadget link code: its 16 decimal digits as
// one AES block under the process's link key, in upper-case hexadecimal.
// A code from another process, or any text that does not decipher to
// digits, designates no student (0).
core::String CoderIdentGadget(core::Cardinal AIdent);
core::Cardinal DecoderIdentGadget(core::StringView ACode);

}  // namespace web::protocol
