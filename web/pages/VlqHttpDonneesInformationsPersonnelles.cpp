#include "web/pages/VlqHttpDonneesInformationsPersonnelles.h"

#include "business/people/VlqRelationEleveResponsable.h"
#include "business/people/VlqResponsable.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Coordonnees.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace {

using core::Cardinal;
using core::String;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;
using E = webserver::TypeGenreEspace;
using business::people::TGestionRelationEleveResponsable;

struct TypeInfos {
  model::queries::TypeInfosAdresse Adresse;
  model::queries::TypeInfosTelephone Telephone;
  model::queries::TypeInfosWeb Web;
};

TypeInfos InfosDeCoordonnees(model::queries::TBaseXiVlq& ABase, Cardinal ANumeroCoordonnees) {
  auto* r = ABase.RequetesCoordonnees();
  if (!r) return {};
  return {r->InfosAdresse(ANumeroCoordonnees), r->InfosTelephone(ANumeroCoordonnees), r->InfosWeb(ANumeroCoordonnees)};
}

// "Informations" up to "Ville", "Pays" when given, then the e-mail and the mobile.
TNoeudXml Informations(TNoeudXml AReponse, const String& ANom, const String& APrenoms, const TypeInfos& AInfos,
                       const String* APays) {
  X::CreerBoolean(AReponse, u"AvecSMS", true);
  const TNoeudXml n = X::CreerCategorie(AReponse, u"Informations", -1, -1);
  X::CreerString(n, u"Nom", ANom);
  X::CreerString(n, u"Prenoms", APrenoms);
  X::CreerString(n, u"Adresse1", AInfos.Adresse.Adresse1);
  X::CreerString(n, u"Adresse2", AInfos.Adresse.Adresse2);
  X::CreerString(n, u"Adresse3", AInfos.Adresse.Adresse3);
  X::CreerString(n, u"Adresse4", AInfos.Adresse.Adresse4);
  X::CreerString(n, u"CodePostal", AInfos.Adresse.CodePostal);
  X::CreerString(n, u"Ville", AInfos.Adresse.Ville);
  if (APays) X::CreerString(n, u"Pays", *APays);
  X::CreerString(n, u"EMail", AInfos.Web.Email);
  X::CreerString(n, u"TelephonePortable", AInfos.Telephone.NumeroTelPortable);
  X::CreerString(n, u"IndicatifTel", AInfos.Telephone.IndicatifTelPortable);
  return n;
}

// "Autorisations" with its three consents.
TNoeudXml Autorisations(TNoeudXml AReponse, bool AAvecSaisie, const TypeInfos& AInfos) {
  const TNoeudXml n = X::CreerCategorie(AReponse, u"Autorisations", -1, -1);
  X::CreerBoolean(n, u"AvecSaisie", AAvecSaisie);
  X::CreerBoolean(n, u"EMailAutorise", AInfos.Web.EMailAutorise);
  X::CreerBoolean(n, u"SMSAutorise", AInfos.Telephone.SMSAutorise);
  X::CreerBoolean(n, u"CourrierPapierAutorise", AInfos.Adresse.CourrierPapierAutorise);
  return n;
}

void PageParent(TNoeudXml AReponse, TNoeudXml ARequete, model::queries::TBaseXiVlq& b) {
  Cardinal numero = 0;
  TXmlDonneesResponsable::GetNumeroNoeud(numero, ARequete, u"Utilisateur");
  const model::shared::TypeResponsable* parent =
      numero && b.XiResponsable() ? b.XiResponsable()->Lire(numero) : nullptr;
  if (!parent) return;
  const TypeInfos infos = InfosDeCoordonnees(b, parent->NumeroCoordonnees);
  const String pays = business::people::TChaineResponsable::StrPays(numero);
  Informations(AReponse, parent->Nom, parent->Prenoms, infos, &pays);
  const TNoeudXml autorisations = Autorisations(AReponse, true, infos);
  auto* liens = b.XiRelationEleveResponsable();
  for (const Cardinal l :
       business::people::TListeRelationEleveResponsable::GetListeArticlesDeResponsable(numero, false)) {
    const auto* lien = liens ? liens->Lire(l) : nullptr;
    if (!lien) continue;
    const TNoeudXml eleve = TXmlDonneesEleve::CreerNoeud(autorisations, u"Eleve", lien->NumeroEleve);
    X::CreerBoolean(eleve, u"EstDestinataireBulletin", TGestionRelationEleveResponsable::EstDestinataireBulletin(l));
    X::CreerBoolean(eleve, u"EstDestinataireInfosEleve", TGestionRelationEleveResponsable::EstDestinataireInfosEleve(l));
    X::CreerBoolean(eleve, u"EstDestinataireInfosProfesseur",
                    TGestionRelationEleveResponsable::EstDestinataireInfosProfesseur(l));
    X::CreerBoolean(eleve, u"ResponsableLegal", !TGestionRelationEleveResponsable::EstAutreResponsableLegal(l));
  }
  X::CreerBoolean(autorisations, u"EstDestinataireInfosGenerales", parent->DestinataireInfosGenerales);
}

void PageProfesseur(TNoeudXml AReponse, TNoeudXml ARequete, model::queries::TBaseXiVlq& b) {
  Cardinal numero = 0;
  TXmlDonneesProfesseur::GetNumeroNoeud(numero, ARequete, u"Utilisateur");
  const model::shared::TypeProfesseur* prof = numero && b.XiProfesseur() ? b.XiProfesseur()->Lire(numero) : nullptr;
  if (!prof) return;
  const TypeInfos infos = InfosDeCoordonnees(b, prof->NumeroCoordonnees);
  Informations(AReponse, prof->Nom, prof->Prenom, infos, nullptr);
  auto* droits = b.RequetesAutorisation();
  const TNoeudXml autorisations =
      Autorisations(AReponse, droits && droits->LeProfesseurPeutSaisirInfosPersonnelles(numero), infos);
  X::CreerBoolean(autorisations, u"EMailEtablissementAutorise", prof->DestinataireInfosGenerales);
  X::CreerBoolean(autorisations, u"EMailParentAutorise", prof->DestinataireInfosParent);
  X::CreerBoolean(autorisations, u"CDTAutorise", prof->ConsultationCDTAutorisee);
}

}  // namespace

void THttpDonneesInformationsPersonnelles::Page(TNoeudXml AReponse, TNoeudXml ARequete,
                                                const TContexteAppel& AContexte) {
  switch (web::protocol::EspaceDeBureau(AContexte.Espace)) {
    case E::Espace_Parent: PageParent(AReponse, ARequete, AContexte.Base); break;
    case E::Espace_Professeur: PageProfesseur(AReponse, ARequete, AContexte.Base); break;
    default: break;
  }
}

void InscrireProducteurInformationsPersonnelles() {
  InscrireProducteurPage(u"PageInfosPerso",
                         [](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesInformationsPersonnelles::Page(AAppel.Reponse, AAppel.Requete, AContexte);
                         });
}

}  // namespace web::pages
