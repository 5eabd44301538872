#include "business/people/VlqCahierDeTexte.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "business/assessment/VlqHeures.h"
#include "business/people/VlqCategorieCahierDeTexte.h"
#include "business/people/VlqDocumentJoint.h"
#include "business/people/VlqRelationDocumentJointTAF.h"
#include "business/people/VlqTravailAFaire.h"
#include "core/Calendrier.h"
#include "core/Entites.h"
#include "core/ExceptionsRTL.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/Requetes_Places.h"
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_ChaineCourte.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;

sl::TXiCahierDeTexte& Cahiers() { return *BaseXiVlqCourante("TCahierDeTexte").XiCahierDeTexte(); }

const TypeCahierDeTexte* Lire(Cardinal ANumero) { return Cahiers().Lire(ANumero); }

// The day of the entry's course in the first week of its week set, and the
// time its course ends; false when the course is gone.
bool JourDuCours(TBaseXiVlq& ABase, const TypeCahierDeTexte& AEntree, TDateTime& AJour, TDateTime* AFin) {
  const model::assessment::TypeCours* cours = ABase.XiCours()->Lire(AEntree.NumeroCours);
  if (!cours || !ABase.RequetesPlaces()) return false;
  const auto semaine = static_cast<Cardinal>(core::TMethodesDomaine::ChercherLaPremiereSemaine(AEntree.Domaine));
  const model::queries::TRequetesPlaces& places = *ABase.RequetesPlaces();
  AJour = std::trunc(places.PlaceAnnuelleEnDate(places.PlaceZkTEnPlaceAnnuelle(cours->Place, semaine)));
  if (AFin) {
    const model::shared::TypeChaineCourte5 fin =
        business::assessment::StrLibelleHeureFinPlace(cours->Place + cours->Duree);
    *AFin = business::assessment::StrHeureEnDate(String(fin));
  }
  return true;
}

// The labels joined by " , ".
String Joindre(const std::vector<String>& ALibelles) {
  String r;
  for (size_t i = 0; i < ALibelles.size(); ++i) r += (i ? u" , " : u"") + ALibelles[i];
  return r;
}

}  // namespace

String TexteDeContenuHtml(const String& AContenu) {
  String garde;
  bool dansTexte = false;
  for (const char16_t c : AContenu) {
    if (c == u'<') {
      dansTexte = false;
    } else if (c == u'>') {
      dansTexte = true;
    } else if (dansTexte) {
      garde += c;
    }
  }
  String r;
  try {
    r = core::DecoderEntites(garde, core::EntitesHtmlParDefaut(), false);
  } catch (const core::EConvertError&) {
    r = garde;
  }
  for (char16_t& c : r)
    if (c == u'\u00A0') c = u' ';
  return r;
}

TCardinalDynArray TCahierDeTexte::GetArticles() { return Cahiers().IndexParCoursEtDomaine()->NumerosArticles(); }

bool TCahierDeTexte::EstPublie(Cardinal ANumero) {
  TBaseXiVlq& b = BaseXiVlqCourante("TCahierDeTexte.EstPublie");
  const TypeCahierDeTexte* e = b.XiCahierDeTexte()->Lire(ANumero);
  TDateTime jour = 0, fin = 0;
  if (!e || !JourDuCours(b, *e, jour, &fin)) return false;
  return e->Publie || platform::HorlogeCourante().Maintenant() > jour + fin;
}

bool TCahierDeTexte::NaAucunesDonnees(Cardinal ANumero) {
  const TypeCahierDeTexte* e = Lire(ANumero);
  if (!e || e->NumeroCategorie != 0) return false;
  if (!e->Contenu.empty() && !model::shared::Rogner(TexteDeContenuHtml(e->Contenu)).empty()) return false;
  return e->Titre.empty() && NombreFichiersDuCahierDeTexte(ANumero) == 0 && NombreURLDuCahierDeTexte(ANumero) == 0 &&
         NombreTAFDuCahierDeTexte(ANumero) == 0;
}

String TCahierDeTexte::StrTitre(Cardinal ANumero) {
  const TypeCahierDeTexte* e = Lire(ANumero);
  return e ? e->Titre : String();
}

String TCahierDeTexte::StrCategorie(Cardinal ANumero) {
  const TypeCahierDeTexte* e = Lire(ANumero);
  return e ? StrCategorie(*e) : String();
}

String TCahierDeTexte::StrCategorie(const TypeCahierDeTexte& AArticle) {
  return TCategorieCahierDeTexte::StrLibelle(AArticle.NumeroCategorie);
}

String TCahierDeTexte::StrContenu(Cardinal ANumero) {
  const TypeCahierDeTexte* e = Lire(ANumero);
  return e ? e->Contenu : String();
}

String TCahierDeTexte::StrNature(const TypeCahierDeTexte& AArticle) {
  return StrCategorieCahierDeTexteNumero(AArticle.NumeroCategorie);
}

String TCahierDeTexte::StrDate(const TypeCahierDeTexte& AArticle) {
  TBaseXiVlq& b = BaseXiVlqCourante("TCahierDeTexte.StrDate");
  TDateTime jour = 0;
  if (!JourDuCours(b, AArticle, jour, nullptr)) return {};
  return core::TMethodesCalendrier::DateAuFormat(jour, u"dddd d mmmm yyyy");
}

String TCahierDeTexte::StrTAFs(const TypeCahierDeTexte& AArticle) {
  TBaseXiVlq& b = BaseXiVlqCourante("TCahierDeTexte.StrTAFs");
  const Cardinal n = b.XiCahierDeTexte()->NumeroArticleDuCoursDansLeDomaine(AArticle.NumeroCours, AArticle.Domaine);
  if (n == 0) return {};
  TCardinalDynArray travaux = b.XiTravailAFaire()->NumerosArticlesDeCahierDeTexteNumero(n);
  std::sort(travaux.begin(), travaux.end());
  std::vector<String> libelles;
  for (const Cardinal t : travaux) libelles.push_back(b.XiTravailAFaire()->Lire(t)->Libelle);
  return Joindre(libelles);
}

String TCahierDeTexte::StrDJs(const TypeCahierDeTexte& AArticle) {
  TBaseXiVlq& b = BaseXiVlqCourante("TCahierDeTexte.StrDJs");
  const Cardinal n = b.XiCahierDeTexte()->NumeroArticleDuCoursDansLeDomaine(AArticle.NumeroCours, AArticle.Domaine);
  if (n == 0) return {};
  TListeCardinal documents = TRelationDocumentJointTAF::GetListeDocumentJointDeCahierDeTexte(n, false);
  std::sort(documents.begin(), documents.end());
  std::vector<String> libelles;
  for (const Cardinal d : documents) libelles.push_back(TDocumentJoint::StrLibellePublie(d));
  return Joindre(libelles);
}

bool ChercherCahierDeTexteDIdent(Cardinal AIdent) {
  auto& t = Cahiers();
  return t.AccederParNumero(t.IdentEnNumero(AIdent));
}

Cardinal NumeroCahierDeTexteDIdent(Cardinal AIdent) { return Cahiers().IdentEnNumero(AIdent); }

Cardinal IdentCahierDeTexte(Cardinal ANumero) { return Cahiers().NumeroEnIdent(ANumero); }

bool PositionnerCahierDeTexteDuCours(Cardinal ANumeroCours, const core::TypeDomaine& ADomaine) {
  auto& t = Cahiers();
  const Cardinal n = t.NumeroArticleDuCoursDansLeDomaine(ANumeroCours, ADomaine);
  return n != 0 && t.AccederParNumero(n);
}

bool ParcourirCahiersDeTexteDuCoursSurDomaine(const TRappelParcours& ARappel, Cardinal ANumeroCours,
                                              const core::TypeDomaine& ADomaine) {
  auto& t = Cahiers();
  TypeCahierDeTexte cle{};
  cle.NumeroCours = ANumeroCours;
  return ParcourirParCle(&t, t.IndexParCoursEtDomaine(), cle, 1, [&] {
    return t.EstDansLeDomaine(t.NumArticleCourant, ADomaine) && ARappel();
  });
}

String StrTitreCahierDeTexteNumero(Cardinal ANumero) { return TCahierDeTexte::StrTitre(ANumero); }

String StrContenuCahierDeTexteCourant() {
  auto& t = Cahiers();
  return t.NumArticleCourant ? t.ArticleCourant.Contenu : String();
}

String StrCategorieDuCahierDeTexteCourant() {
  auto& t = Cahiers();
  return t.NumArticleCourant ? StrCategorieCahierDeTexteNumero(t.ArticleCourant.NumeroCategorie) : String();
}

void ListerTAFDuCahierDeTexte(Cardinal ANumeroCahierDeTexte, core::TTableauIndices& AIndices) {
  for (const Cardinal n : TTravailAFaire::GetListeArticlesDeCahierDeTexte(ANumeroCahierDeTexte))
    AIndices.AjouterUnIndice(n);
}

void ListerDocumentsJointsDuCahierDeTexte(Cardinal ANumeroCahierDeTexte, core::TTableauIndices& AIndices) {
  if (ANumeroCahierDeTexte == 0) return;
  auto& t = Cahiers();
  TSauvegardeCurseur garde(&t);
  if (!t.AccederParNumero(ANumeroCahierDeTexte)) return;
  auto* documents = BaseXiVlqCourante("ListerDocumentsJointsDuCahierDeTexte").XiDocumentJoint();
  ParcourirDocumentsJointsDuCahierDeTexteCourant([&] {
    AIndices.AjouterUnIndice(documents->NumArticleCourant);
    return false;
  });
}

bool ModifierContenuCahierDeTexte(Cardinal ANumero, const String& AContenu) {
  return mc::EnveloppeBooleenne<mc::IServiceCahierDeTexte>(
      ProxiesBaseCourante(), [&](mc::IServiceCahierDeTexte& s) { return s.ModifierContenu(ANumero, AContenu); });
}

bool SupprimerCahiersDeTexte(const TCardinalDynArray& ATableau, bool ASuppressionFichierExterne) {
  return mc::EnveloppeTableau<mc::IServiceCahierDeTexte>(
      ProxiesBaseCourante(), ATableau, [&](mc::IServiceCahierDeTexte& s, const auto& t, auto o) {
        return s.SupprimerTableau(t, ASuppressionFichierExterne, o);
      });
}

}  // namespace business::people
