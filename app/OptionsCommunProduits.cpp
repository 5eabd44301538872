#include "app/OptionsCommunProduits.h"

#include "platform/ContexteProcessus.h"

#include "core/DescriptionTypesMacros.h"

namespace app {

using core::DeclOption;

TypeOptionsCommunProduits& OptionsCommunProduits() {
  static platform::EtatProcessus<TypeOptionsCommunProduits> o("app.OptionsCommunProduits");
  return *o;
}

const TypeOptionsCommunProduits& OptionsCommunProduitsParDefaut() {
  static const TypeOptionsCommunProduits d;
  return d;
}

void ReinitialiserOptionsCommunProduits() { OptionsCommunProduits() = OptionsCommunProduitsParDefaut(); }

QUORVEL_ATTRIBUTS(TypeOptionsCommunProduitsDemandeExportSts) {
  DeclOption(d, u"urltestactive", u"activation url de test de demande d'export Zkt vers STS");
  DeclOption(d, u"urltest", u"url de test de demande d'export Zkt vers STS");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsCommunProduitsDemandeExportSts, urltestactive, urltest)

QUORVEL_ATTRIBUTS(TypeOptionsCommunProduitsMajAuto) {
  DeclOption(d, u"actif", u"activation de la MAJ Auto par service web (Si =False, alors WinMajFTP)");
  DeclOption(d, u"testserveurmaj", u"activation du serveur-test d'install des MAJ");
  DeclOption(d, u"urltestactive", u"activation url de test du service web de MAJ Automatique");
  DeclOption(d, u"urltest", u"url de test du service web de MAJ Automatique");
  DeclOption(d, u"timersleep", u"Temps (en ms) que l'application va mettre pour quitter");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsCommunProduitsMajAuto, actif, testserveurmaj, urltestactive, urltest, timersleep)

QUORVEL_ATTRIBUTS(TypeOptionsCommunProduitsInfosDyn) {
  DeclOption(d, u"urltestactive", u"activation url de test du service web des infos dynamiques");
  DeclOption(d, u"urltest", u"url de test du service web des infos dynamiques");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsCommunProduitsInfosDyn, urltestactive, urltest)

QUORVEL_ATTRIBUTS(TypeOptionsCommunProduitsSMS) {
  DeclOption(d, u"Envoyer", u"Désactiver cette option pour tests");
  DeclOption(d, u"TracerEnvoi", u"Tracer la requête émise");
  DeclOption(d, u"TracerReponse", u"Tracer la réponse");
  DeclOption(d, u"UtiliserAncienneVersion", u"Réactiver l'ancien code de gestion des SMS");
  DeclOption(d, u"ModeTest", u"Utiliser le serveur sms de test");
  DeclOption(d, u"URLServeurSMSTest", u"URL de contact du Serveur SMS de test");
  DeclOption(d, u"VersionGestionnaireSMS", u"Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsCommunProduitsSMS, Envoyer, TracerEnvoi, TracerReponse, UtiliserAncienneVersion,
                       ModeTest, URLServeurSMSTest, VersionGestionnaireSMS)

QUORVEL_ATTRIBUTS(TypeOptionsCommunProduits) {
  core::DeclNomOptions(d, u"Options CommunProduits");
  DeclOption(d, u"debug", u"active le mode de debug");
  DeclOption(d, u"autoriser_mdpSPR_vide", u"autorise un mot de passe vide pour SPR");
  DeclOption(d, u"tracetachecompactage", u"active les traces de la tache de compactage dans le journal d'événements");
  DeclOption(d, u"autoriser_motdepasseadminvide", u"supprime le contrôle sur la taille du mot de passe administrateur");
  DeclOption(d, u"VerifRegistreMenuQuorvel",
             u"Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le menu quorvel");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsCommunProduits, debug, autoriser_mdpSPR_vide, tracetachecompactage,
                       autoriser_motdepasseadminvide, demandeexportsts, majautoserviceweb, infosdynserviceweb, SMS,
                       VerifRegistreMenuQuorvel)

const core::TDescriptionType& DescriptionDeOptions(TypeOptionsCommunProduits*) {
  return core::DescriptionDe<TypeOptionsCommunProduits>();
}

}  // namespace app
