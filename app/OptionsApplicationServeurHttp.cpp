#include "app/OptionsApplicationServeurHttp.h"

#include "platform/ContexteProcessus.h"

#include "core/DescriptionTypesMacros.h"
#include "core/OptionsLibrairies.h"

namespace app {

namespace {
TypeOptionsApplicationServeurHttp InitialesSelon(const core::TypeOptionsLibrairies& librairies) {
  TypeOptionsApplicationServeurHttp o;
  if (librairies.debug) {
    o.Debug = true;
    o.FenetreDebug = TypeOptionHttpFenetreDebug::HttpFenetreDebug_Accessible;
  }
  return o;
}
}  // namespace

TypeOptionsApplicationServeurHttp& OptionsApplicationServeurHttp() {
  static TypeOptionsApplicationServeurHttp o = InitialesSelon(core::OptionsLibrairies());
  // The context's reset puts the library options back too, whichever runs
  // first: start from their defaults.
  static const platform::EnregistrementEtat enregistrement(
      "app.OptionsApplicationServeurHttp", [] { o = InitialesSelon(core::OptionsLibrairiesParDefaut()); });
  return o;
}

const TypeOptionsApplicationServeurHttp& OptionsApplicationServeurHttpParDefaut() {
  static const TypeOptionsApplicationServeurHttp d;
  return d;
}

void ReinitialiserOptionsApplicationServeurHttp() {
  OptionsApplicationServeurHttp() = InitialesSelon(core::OptionsLibrairies());
}

QUORVEL_DECRIRE_ENUM(TypeOptionHttpFenetreDebug, HttpFenetreDebug_Inaccessible, HttpFenetreDebug_AccessibleLimite,
                     HttpFenetreDebug_Accessible)

QUORVEL_ATTRIBUTS(TypeOptionsApplicationServeurHttp) {
  core::DeclNomOptions(d, u"Options Velmare.NET");
  core::DeclOption(d, u"Debug", u"Remplace en partie VIVAZORIZ : avec traces, sans offuscation, ...");
  core::DeclOption(d, u"FenetreDebug", u"Fenêtre de debug sur le client leger par la touche Ctrl + ²");
  core::DeclOption(d, u"AvecDoctypeMobile", u"Forcer le doctype des mobiles sur les espaces");
  core::DeclOption(d, u"TestServeurHTTP_Enregistrement", u"Ancienne option de compil TESTSERVEURHTTP_ENREGISTREMENT");
  core::DeclOption(d, u"HoteTelechargementClientRiche",
                   u"Serveur de téléchargement de l'installation complète du client (nom d'hôte)");
  core::DeclOption(d, u"MotAccesPageTest", u"Mot d'accès à la dernière réponse de Test.html (vide : jamais)");
  core::DeclOptionSecrete(d, u"MotAccesPageTest");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsApplicationServeurHttp, Debug, FenetreDebug, AvecDoctypeMobile,
                       TestServeurHTTP_Enregistrement, HoteTelechargementClientRiche, MotAccesPageTest)

const core::TDescriptionType& DescriptionDeOptions(TypeOptionsApplicationServeurHttp*) {
  return core::DescriptionDe<TypeOptionsApplicationServeurHttp>();
}

}  // namespace app
