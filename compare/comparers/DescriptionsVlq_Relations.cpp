// The descriptions of the comparers of the relation tables: a relation row
// stands for the rows it ties, so each translates them first and looks the
// tie up in the destination.
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "compare/comparers/DescriptionsVlq.h"
#include "compare/comparers/TextesComparaison.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"

namespace compare {

namespace {

using namespace descriptions;
namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;

using TProfMeta = as::TypeRelationProfMetaMatiere;

// A teacher's meta-subject row: when the referenced rows' Idents differ, the
// referenced table's comparer judges their unique keys, and its own error
// goes under the row's title.
template <class X, Cardinal TProfMeta::*AChamp>
void CleUniqueDe(TComparateurVlq& AComparateur, const void* A1, const void* A2, std::vector<TRef<IErreur>>& AErreurs) {
  const Cardinal n1 = Ligne<TProfMeta>(A1).*AChamp, n2 = Ligne<TProfMeta>(A2).*AChamp;
  if (IdentDe(AComparateur.BaseSrc().GetTable<X>(), n1) == IdentDe(AComparateur.BaseDest().GetTable<X>(), n2))
    return;
  IComparateurTable* c = AComparateur.ComparateurDe(std::type_index(typeid(X)));
  TRef<IErreur> e;
  if (c && !c->ComparerCleUnique(n1, n2, e) && e) AErreurs.push_back(e);
}

// Signed, as the row's coefficients are written.
void Coefficients(const void* A1, const void* A2, std::vector<String>& AMessages) {
  const auto x = static_cast<int32_t>(Ligne<TProfMeta>(A1).Coefficients);
  const auto y = static_cast<int32_t>(Ligne<TProfMeta>(A2).Coefficients);
  if (x != y) AMessages.push_back(core::FormaterMessage(u"Coefficients : %d <> %d", {core::Int64{x}, core::Int64{y}}));
}

// The meta-subject, the teacher and the level (empty without one), then the averages.
String LignesNonTrouveProfMetaMatiere(TComparateurVlq& AComparateur, const void* A) {
  const TProfMeta& r = Ligne<TProfMeta>(A);
  TBaseXiVlq& base = AComparateur.BaseSrc();
  const sh::TypeMetaMatiere m = base.GetTable<sh::TXiMetaMatiere>()->Get(r.NumeroMetaMatiere);
  const sh::TypeProfesseur p = base.GetTable<sh::TXiProfesseur>()->Get(r.NumeroProfesseur);
  const String niveau = r.NumeroNiveau != 0 ? base.GetTable<sh::TXiNiveau>()->Get(r.NumeroNiveau).Libelle : String();
  return u"   Article.MetaMatiere.Libelle = " + String(m.Libelle) + u"\r\n" +
         u"   Article.MetaMatiere.LibelleLong = " + String(m.LibelleLong) + u"\r\n" + u"   Article.Professeur = " +
         String(p.Nom) + u" " + String(p.Prenom) + u"\r\n" + u"   Article.Niveau = " + niveau + u"\r\n" +
         u"   Article.Moyennes = " + Decimal(r.Moyennes) + u"\r\n";
}

// A student's membership of a class or a group, found with the same DateFin.
template <class X, class XCible, auto AIndex>
TDescriptionComparateurVlq Appartenance(const char16_t* ANom, const char16_t* ACible) {
  auto c = Membre(ANom, typeid(X));
  c.FTraductions = {Par<XCible>(ACible), Par<as::TXiEleve>(u"NumeroEleve")};
  c.FIndex = &Index<X, AIndex>;
  c.FChamps = {Reference(ACible), Reference(u"NumeroEleve"), Date(u"DateDebut"), Date(u"DateFin")};
  return c;
}

std::vector<TDescriptionComparateurVlq> Creer() {
  std::vector<TDescriptionComparateurVlq> d;
  d.push_back(Appartenance<as::TXiRelationClasseEleve, as::TXiClasse,
                           &as::TXiRelationClasseEleve::IndexParClasseDateFinEtEleve>(
      u"TComparateurRelationClasseEleve", u"NumeroClasse"));
  d.push_back(Appartenance<as::TXiRelationGroupeEleve, as::TXiGroupe,
                           &as::TXiRelationGroupeEleve::IndexParGroupeDateFinEtEleve>(
      u"TComparateurRelationGroupeEleve", u"NumeroGroupe"));
  {
    auto c = Membre(u"TComparateurRelationMatiereEleve", typeid(as::TXiRelationMatiereEleve));
    c.FTraductions = {Par<sh::TXiMatiere>(u"NumeroMatiere"), Par<as::TXiEleve>(u"NumeroEleve")};
    c.FIndex = &Index<as::TXiRelationMatiereEleve, &as::TXiRelationMatiereEleve::IndexParGenreAnneeEleveEtMatiere>;
    c.FChamps = {Enumeration(u"GenreAnnee", u"Article1.GenreAnnee <> Article2.GenreAnnee"),
                 Reference(u"NumeroMatiere"), Reference(u"NumeroEleve"), Entier(u"Ordre")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurRelationMetaMatiereEleve", typeid(as::TXiRelationMetaMatiereEleve));
    c.FTraductions = {Par<sh::TXiMatiere>(u"NumeroMatiere"), Par<sh::TXiMetaMatiere>(u"NumeroMetaMatiere"),
                      Par<as::TXiEleve>(u"NumeroEleve")};
    c.FIndex = &Index<as::TXiRelationMetaMatiereEleve,
                      &as::TXiRelationMetaMatiereEleve::IndexParMetaMatiereParMatiereEtParEleve>;
    c.FTitre = TGenreTitre::Format;
    c.FFormatTitre = u"RelationsMetaMatiereEleve différentes d'ident %d :";
    c.FChamps = {Formate(u"IdentMetaMatiere : %d <> %d", Reference(u"NumeroMetaMatiere")),
                 Formate(u"IdentEleve : %d <> %d", Reference(u"NumeroEleve")),
                 Formate(u"IdentMatiere : %d <> %d", Reference(u"NumeroMatiere"))};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurRelationEleveResponsable", typeid(as::TXiRelationEleveResponsable));
    c.FTraductions = {Par<as::TXiEleve>(u"NumeroEleve"), Par<sh::TXiResponsable>(u"NumeroResponsable")};
    c.FIndex = &Index<as::TXiRelationEleveResponsable, &as::TXiRelationEleveResponsable::IndexParEleveEtResponsable>;
    c.FInfos = {InfosDe(u"Responsable : ", u"NumeroResponsable"), InfosDe(u", Eleve : ", u"NumeroEleve")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurRelationCoursRessource", typeid(as::TXiRelationCoursRessource));
    c.FTraductions = {Par<as::TXiCours>(u"NumeroCours"), Par<sh::TXiProfesseur>(u"NumeroProfesseur")};
    c.FIndex = &Index<as::TXiRelationCoursRessource, &as::TXiRelationCoursRessource::IndexParCoursEtRessource>;
    c.FChamps = {Reference(u"NumeroCours"), Reference(u"NumeroProfesseur")};
    c.FInfos = {InfosDe(u"Professeur : ", u"NumeroProfesseur"), InfosDe(u", Cours : ", u"NumeroCours")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurRelationDevoirService", typeid(as::TXiRelationDevoirService));
    c.FTraductions = {Par<as::TXiDevoir>(u"NumeroDevoir"), Par<as::TXiService>(u"NumeroService")};
    c.FIndex = &Index<as::TXiRelationDevoirService, &as::TXiRelationDevoirService::IndexParDevoirEtService>;
    c.FChamps = {Reference(u"NumeroDevoir"), Reference(u"NumeroService"),
                 Reference(u"NumeroPeriodePrincipale", u"NumeroPeriodeNotationPrincipale"),
                 Reference(u"NumeroPeriodeSecondaire", u"NumeroPeriodeNotationSecondaire")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurRelationPeriodeNotationService", typeid(as::TXiRelationPeriodeNotationService));
    c.FTraductions = {Par<as::TXiService>(u"NumeroService"),
                      ParSaufZero<as::TXiPeriodeNotation>(u"NumeroPeriodeNotation")};
    c.FIndex = &Index<as::TXiRelationPeriodeNotationService,
                      &as::TXiRelationPeriodeNotationService::IndexParPeriodeNotationEtService>;
    c.FChamps = {Reference(u"NumeroService"),
                 Reference(u"NumeroPeriode", u"NumeroPeriodeNotation"),
                 Booleen(u"PeriodeActive"),
                 Booleen(u"MoyenneParSousMatiere"),
                 Booleen(u"AvecBonus"),
                 Booleen(u"UniquementNotesSupA10"),
                 Booleen(u"RefBulletinSurLaClasse"),
                 Brut16(u"CoefficientService"),
                 Brut16(u"CoefficientNoteHaute"),
                 Brut16(u"CoefficientNoteBasse"),
                 Enumeration(u"Arrondi", u"Article1.Arrondi <> Article2.Arrondi "),
                 Enumeration(u"ArrondiMoyClasseGroupe",
                             u"Article1.ArrondiMoyClasseGroupe <> Article2.ArrondiMoyClasseGroupe = "),
                 Entier(u"VolumeHoraire")};
    c.FInfos = {InfosDe(u", Service : ", u"NumeroService"), InfosDe(u", PeriodeNotation : ", u"NumeroPeriodeNotation")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurRelationProfMetaMatiere", typeid(as::TXiRelationProfMetaMatiere));
    c.FTraductions = {Par<sh::TXiNiveau>(u"NumeroNiveau"), Par<sh::TXiProfesseur>(u"NumeroProfesseur"),
                      Par<sh::TXiMetaMatiere>(u"NumeroMetaMatiere")};
    c.FIndex = &Index<as::TXiRelationProfMetaMatiere,
                      &as::TXiRelationProfMetaMatiere::IndexParMetaMatiereNiveauEtProfesseur>;
    c.FTitre = TGenreTitre::Format;
    c.FFormatTitre = u"RelationsProfMetaMatiere différentes d'ident %d et d'ident %d:";
    c.FChamps = {PropreErreurs(u"NumeroMetaMatiere", &CleUniqueDe<sh::TXiMetaMatiere, &TProfMeta::NumeroMetaMatiere>),
                 PropreErreurs(u"NumeroProfesseur", &CleUniqueDe<sh::TXiProfesseur, &TProfMeta::NumeroProfesseur>),
                 PropreErreurs(u"NumeroNiveau", &CleUniqueDe<sh::TXiNiveau, &TProfMeta::NumeroNiveau>),
                 Formate(u"Moyennes : %u <> %u", Entier(u"Moyennes")),
                 Formate(u"EcartsSup : %u <> %u", Entier(u"EcartsSup")),
                 Formate(u"EcartsInf : %u <> %u", Entier(u"EcartsInf")),
                 Propre(u"Coefficients", &Coefficients)};
    c.FNonTrouve = TGenreNonTrouve::Multiligne;
    c.FLignesNonTrouve = &LignesNonTrouveProfMetaMatiere;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurRelationStageProfesseur", typeid(sl::TXiRelationStageProfesseur));
    c.FTraductions = {Par<sl::TXiStage>(u"NumeroStage"), Par<sh::TXiProfesseur>(u"NumeroProfesseur")};
    c.FIndex = &Index<sl::TXiRelationStageProfesseur, &sl::TXiRelationStageProfesseur::IndexParStageEtProfesseur>;
    c.FTitre = TGenreTitre::Format;
    c.FFormatTitre = u"RelationsStageProfesseur différentes d'ident %d :";
    c.FChamps = {Formate(u"IdentStage : %d <> %d", ReferenceA<sl::TXiStage>(u"NumeroStage")),
                 Formate(u"IdentProfesseur : %d <> %d", ReferenceA<sh::TXiProfesseur>(u"NumeroProfesseur"))};
    d.push_back(std::move(c));
  }
  {
    // The diary entry and the homework are both refused when 0: a row of
    // the entry itself (homework 0) has no partner.
    auto c = Membre(u"TComparateurRelationDocumentJointTAF", typeid(sl::TXiRelationDocumentJointTAF));
    c.FTraductions = {Par<sl::TXiDocumentJoint>(u"NumeroDocumentJoint"),
                      Par<sl::TXiCahierDeTexte>(u"NumeroCahierDeTexte"),
                      Par<sl::TXiTravailAFaire>(u"NumeroTravailAFaire")};
    c.FIndex = &Index<sl::TXiRelationDocumentJointTAF,
                      &sl::TXiRelationDocumentJointTAF::IndexParCahierDeTexteDocumentJointEtTravailAFaire>;
    c.FNiveau = 3;
    c.FChamps = {Reference(u"NumeroDocumentJoint"), Reference(u"NumeroTravailAFaire"),
                 Reference(u"NumeroCahierDeTexte")};
    d.push_back(std::move(c));
  }
  return d;
}

}  // namespace

const std::vector<TDescriptionComparateurVlq>& DescriptionsVlqRelations() {
  static const std::vector<TDescriptionComparateurVlq> d = Creer();
  return d;
}

}  // namespace compare
