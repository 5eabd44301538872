#pragma once
// Stand-ins of the CAS relay manager and the gadget manager for the entries'
// tests: each answer names what it was given, so that a test sees which
// one came and with what.
#include <optional>
#include <string>

#include "core/ObjetInterfacable.h"
#include "platform/Texte.h"
#include "web/protocol/AccesGestionnaireCAS.h"
#include "web/protocol/GestionnaireGadgets.h"

namespace web::protocol::test {

using core::String;
using core::StringView;

class TCASFactice : public core::TObjetInterfacable, public virtual IGestionnaireCAS {
 public:
  TCASFactice() : core::TObjetInterfacable(true) {}
  String TraiterRequeteProxyCAS(StringView AMessage, StringView AAdresse, StringView AForwardedFor) override {
    return u"relais:" + String(AMessage) + u"|" + String(AAdresse) + u"|" + String(AForwardedFor);
  }
  String TraiterRequeteInitCAS(StringView AMessage, StringView AAdresse) override {
    return u"init:" + String(AMessage) + u"|" + String(AAdresse);
  }
  bool AccesParProxyCASAutorise(const webserver::TKxConnexionHttp&, bool) override { return true; }
  String ReponseVide(StringView) override { return u"vide"; }
  String ReponseAdresseNonAutorisee(StringView AAdresse) override { return u"code1:" + String(AAdresse); }
  String ReponseServiceDesactive(StringView AAdresse) override { return u"code7:" + String(AAdresse); }
  String ReponseEchecCryptage(StringView, StringView) override { return u"code12"; }
  webserver::IAdministrationJournal* GetTraceActivite() override { return nullptr; }
  webserver::IAdministrationJournal* GetTraceFederationIdentite() override { return nullptr; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IGestionnaireCAS>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// Names a package only for student 42 of the students' space, and records
// what it was asked.
class TGadgetsFactices : public core::TObjetInterfacable, public virtual IGestionnaireGadgets {
 public:
  TGadgetsFactices() : core::TObjetInterfacable(true) {}
  std::optional<std::string> GenererPaquetGadget(webserver::TKxConnexionHttp&, core::Cardinal AIdentEleve,
                                                 StringView ANomFichier, core::Integer AGenreGadget,
                                                 core::Integer AGenreEspace) override {
    Paquet = {AIdentEleve, String(ANomFichier), AGenreGadget, AGenreEspace};
    return std::string("PK\x03\x04", 4) + platform::U8(ANomFichier);
  }
  String TraiterAppelGadget(StringView ARequete, webserver::TKxConnexionHttp&) override {
    return u"<Gadget>" + String(ARequete) + u"</Gadget>";
  }
  String NomFichierPaquetGadget(core::Cardinal AIdentEleve, core::Integer AGenreEspace, core::Integer AGenreGadget) override {
    Nom = {AIdentEleve, String(), AGenreGadget, AGenreEspace};
    return AIdentEleve == 42 && AGenreEspace == 3 ? String(u"CahierDeTextes") : String();
  }
  struct TDemande {
    core::Cardinal Eleve = 99;
    String Fichier;
    core::Integer Genre = -1, Espace = -1;
    bool operator==(const TDemande&) const = default;
  };
  TDemande Nom, Paquet;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IGestionnaireGadgets>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace web::protocol::test
