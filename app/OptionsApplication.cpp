#include "app/OptionsApplication.h"

#include "core/DescriptionTypesMacros.h"
#include "platform/ContexteProcessus.h"

namespace app {

using core::DeclOption;

TypeOptionsApplication& OptionsApplication() {
  static platform::EtatProcessus<TypeOptionsApplication> o("app.OptionsApplication");
  return *o;
}

const TypeOptionsApplication& OptionsApplicationParDefaut() {
  static const TypeOptionsApplication d;
  return d;
}

void ReinitialiserOptionsApplication() { OptionsApplication() = OptionsApplicationParDefaut(); }

QUORVEL_ATTRIBUTS(TypeOptionsApplicationVerificationSynchro) {
  DeclOption(d, u"actif", u"active la vérification de synchonisation fichier/mémoire");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsApplicationVerificationSynchro, actif)

QUORVEL_ATTRIBUTS(TypeOptionsApplicationSauvegardeServeur) {
  DeclOption(d, u"changementinterdit", u"interdit l'écriture des paramètres de sauvegarde");
  DeclOption(d, u"enminutes", u"fréquence sauvegarde en minutes");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsApplicationSauvegardeServeur, changementinterdit, enminutes)

QUORVEL_ATTRIBUTS(TypeOptionsApplication) {
  core::DeclNomOptions(d, u"Options Velmare");
  DeclOption(d, u"debug", u"active le mode de debug (accès aux menus + infos détaillées)");
  DeclOption(d, u"AdmissionPostBac", u"Active le menu pour l'export vers Admission Post-Bac");
  DeclOption(d, u"IdentDevoirDansCommentaire",
             u"Active l'affichage des Ident et DateCreation dans les commentaires de la liste des devoirs");
  DeclOption(d, u"AfficherCoutSMS", u"La colonne affichant le coût des SMS est affichée");
  DeclOption(d, u"TestHebergement",
             u"Active l'affichage du menu Fichier > Générer un fichier à envoyer au serveur hébergé");
  DeclOption(d, u"TaillePaquetPourHebergement", u"Taille en Mo des paquets envoyés pour l'hébergement");
  DeclOption(d, u"ImportGIBII", u"Active le menu pour l'import GIBII");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsApplication, debug, VerificationSynchroRequete, sauvegardeserveur, AdmissionPostBac,
                       IdentDevoirDansCommentaire, AfficherCoutSMS, TestHebergement, TaillePaquetPourHebergement,
                       ImportGIBII)

const core::TDescriptionType& DescriptionDeOptions(TypeOptionsApplication*) {
  return core::DescriptionDe<TypeOptionsApplication>();
}

}  // namespace app
