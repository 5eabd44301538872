#pragma once
// The desktop gadgets' manager: builds a student's gadget package and
// answers the gadget's data requests, which come without a session. A
// request carries three codes enciphered with the gadget key (the kind of
// gadget, the space kind, the student's Ident) and the gadget's version; the
// answer is the student's homework for the coming four weeks and the
// holidays of those days, or an error "Erreur" whose "G" is the code:
// 1 the gadget must be updated, 2 a code does not decipher (or the request
// is empty), 3 the gadget is not available (tab not published, no such
// student, not the students' space, or not the homework gadget).
//
// The gadget key is a setting of 16 hexadecimal digits drawn at the first
// start (see web::protocol::SecretHexadecimalFichier). Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "web/session/GestionnaireInstallGadgets.h"
#include "web/protocol/GestionnaireGadgets.h"

namespace web::session {

// The gadget's version against the server's, number by number (major,
// minor, then the third): 2 when the gadget is older in its first two
// numbers, 1 when it is older in its third only, else 0. A number that does
// not read is 0.
int ComparerVersionsGadget(core::StringView AVersionGadget, core::StringView AVersionServeur);
// The end of the homework range: 28 days after AMaintenant, one day more for
// every public-holiday day met on the way (same time of day).
core::TDateTime DateFinGadget(core::TDateTime AMaintenant);
// The error answer of a code.
core::String ErreurGadget(core::Integer ACode);

class TGestionnaireGadgets : public core::TObjetInterfacable, public virtual web::protocol::IGestionnaireGadgets {
 public:
  // Detached; declares the packages at once. AMaintenant defaults to the
  // platform's clock.
  TGestionnaireGadgets(core::String ACleGadget, TVersionCourteGadget AVersionCourte,
                       std::function<core::TDateTime()> AMaintenant = {}, TLecteurRessourceGadget ARessources = {});

  // The package of that kind for the student of that Ident (as the link
  // code decodes), named with his first given name, calling back the
  // request's "host"; none when no student has that Ident, the host is not
  // sound or the kind cannot be built. The file's name is the student's
  // Ident too, for NomFichierPaquetGadget.
  std::optional<std::string> GenererPaquetGadget(webserver::TKxConnexionHttp& AConnexion, core::Cardinal AIdentEleve,
                                                 core::StringView ANomFichier, core::Integer AGenreGadget,
                                                 core::Integer AGenreEspace) override;
  core::String TraiterAppelGadget(core::StringView ARequete, webserver::TKxConnexionHttp& AConnexion) override;
  core::String NomFichierPaquetGadget(core::Cardinal AIdentEleve, core::Integer AGenreEspace,
                                      core::Integer AGenreGadget) override;

  // The same by record number, without a connection: the request's text and host.
  std::optional<std::string> PaquetGadget(core::Cardinal ANumeroEleve, core::Integer AGenreGadget,
                                          core::Integer AGenreEspace, core::StringView AHote);
  core::String AppelGadget(core::StringView ARequete);

  TGestionnaireInstallGadgets& Installation() { return FGestionnaireInstallGadgets; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  core::String DonneesCahierDeTexteGadget(core::Cardinal ANumeroEleve, bool AAvecInfo);

  TGestionnaireInstallGadgets FGestionnaireInstallGadgets;
  std::function<core::TDateTime()> FMaintenant;
};

// Registers one manager under IGestionnaireGadgets::IID and makes the
// account page's "RessourcePourUrl" the student's link code; answers the
// GUIDs registered, which the application removes at shut-down.
std::vector<core::TGUID> EnregistrerGestionnaireGadgets(core::String ACleGadget, TVersionCourteGadget AVersionCourte);

}  // namespace web::session
