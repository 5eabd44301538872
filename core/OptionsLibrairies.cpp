#include "core/OptionsLibrairies.h"

#include "core/DescriptionTypesMacros.h"
#include "platform/ContexteProcessus.h"

namespace core {

TypeOptionsLibrairies& OptionsLibrairies() {
  static platform::EtatProcessus<TypeOptionsLibrairies> options("core.OptionsLibrairies");
  return *options;
}

const TypeOptionsLibrairies& OptionsLibrairiesParDefaut() {
  static const TypeOptionsLibrairies defauts;
  return defauts;
}

void ReinitialiserOptionsLibrairies() { OptionsLibrairies() = OptionsLibrairiesParDefaut(); }

QUORVEL_DECRIRE_ENUM(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)

QUORVEL_ATTRIBUTS(TypeOptionsLibrairiesTrace) { DeclOption(d, u"actif", u"activation des traces"); }
QUORVEL_DECRIRE_RECORD(TypeOptionsLibrairiesTrace, actif)

QUORVEL_ATTRIBUTS(TypeOptionsLibrairiesXi) {
  DeclOption(d, u"debugxi", u"debug des xi");
  DeclOption(d, u"decalagenumeros", u"décalage numéros articles des xi (désactivez pour cacher les bugs)");
  DeclOption(d, u"verifximodifie", u"vérification de non validation");
  DeclOption(d, u"verifindexes", u"vérification des indexes");
  DeclOption(d, u"IgnoreCheckCurrent", u"ignore interdiction usage article \"courant\"");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsLibrairiesXi, debugxi, decalagenumeros, verifximodifie, verifindexes,
                       IgnoreCheckCurrent)

QUORVEL_ATTRIBUTS(TypeOptionsLibrairiesAssertions) {
  DeclOption(d, u"asm_int_3", u"point d'arrêt automatique sur assertion fausse");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsLibrairiesAssertions, asm_int_3)

QUORVEL_ATTRIBUTS(TypeOptionsLibrairiesNetBase) {
  DeclOption(d, u"affichageTrace", u"Affichage du compte rendu de la lecture et écriture");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsLibrairiesNetBase, affichageTrace)

QUORVEL_ATTRIBUTS(TypeOptionsLibrairiesResultatBase) {
  DeclOption(d, u"tracer", u"Trace dans le journal d'événements chaque déclenchement d'un TResultatBase");
  DeclOption(d, u"tracerpileappel",
             u"Trace dans le journal d'événements la pile d'appels après chaque déclenchement d'un TResultatBase");
  DeclOption(d, u"profondeurpileappels", u"Profondeur pile d'appels (-1 pour tracer la pile complète)");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsLibrairiesResultatBase, tracer, tracerpileappel, profondeurpileappels)

QUORVEL_ATTRIBUTS(TypeOptionsLibrairiesServeurHttp) {
  DeclOption(d, u"desactiverfiltrefichiers", u"Désactiver le filtrage des fichiers Http");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsLibrairiesServeurHttp, desactiverfiltrefichiers)

QUORVEL_ATTRIBUTS(TypeOptionsLibrairiesReseau) {
  DeclOption(d, u"TaillePaquetsFlux", u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)");
  DeclOption(d, u"TraceChargementBase", u"Trace des temps de transfert de flux");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsLibrairiesReseau, TaillePaquetsFlux, TraceChargementBase)

QUORVEL_ATTRIBUTS(TypeOptionsLibrairies) {
  DeclNomOptions(d, u"Options Librairies");
  DeclOption(d, u"debug", u"active le mode de debug (accès aux menus + infos détaillées)");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsLibrairies, debug, trace, xi, assertions, netbase, resultatbase, serveurhttp,
                       reseau)

const TDescriptionType& DescriptionDeOptions(TypeOptionsLibrairies*) { return DescriptionDe<TypeOptionsLibrairies>(); }

}  // namespace core
