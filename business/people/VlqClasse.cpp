#include "business/people/VlqClasse.h"

#include "business/assessment/ServiceVlq_RelationDevoirService.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"
#include "business/assessment/VlqDevoir.h"
#include "business/assessment/VlqJoursOuvres.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/people/VlqEleve.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Chaines.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/Requetes_Groupe.h"
#include "platform/ContexteProcessus.h"

namespace business::people {

namespace {

using model::contracts::IServiceClasse;
using GN = TypeGenreNotation;
using GP = model::shared::TypeGenrePeriodeNotation;
using PO = model::params::TypePeriodeNotationOfficielle;
using L = TypeEnumereLibelleNiveauParDefaut;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

String Nom(const TypeClasse& AClasse) { return AClasse.Nom.TexteSansControle(); }

const TypeClasse* Lire(TBaseXiVlq& ABase, Cardinal ANumero) {
  auto* t = ABase.XiClasse();
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

Cardinal ClasseDe(TBaseXiVlq& ABase, const String& ANom) {
  auto* t = ABase.XiClasse();
  if (!t) return 0;
  String nom = ANom;
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(nom);
  TypeClasse cle;
  t->InitialiserArticle(cle);
  cle.Nom = decltype(cle.Nom)(nom);
  return ChercherParLibelle(t, t->IndexParNom(), cle, 1,
                            [&](const TypeClasse& r) { return LibellesEgaux(Nom(r), nom); });
}

// The rows of an index that the filter keeps, in its order.
template <class F>
TListeCardinal Filtrer(objectdb::TIndexXi* AIndex, const model::assessment::TXiClasse& ATable, F&& AGarder) {
  TListeCardinal r;
  for (Cardinal n : AIndex->NumerosArticles())
    if (AGarder(*ATable.Lire(n))) r.push_back(n);
  return r;
}

template <class F>
bool Service(const char* AOperation, F&& AAppel) {
  return model::contracts::EnveloppeBooleenne<IServiceClasse>(B(AOperation).ListeProxies(), AAppel);
}

Cardinal Courante(const char* AOperation) {
  auto* t = B(AOperation).XiClasse();
  return t ? t->NumArticleCourant : 0;
}

template <class F>
bool MarquerCourante(const char* AOperation, F&& AChanger) {
  return MarquerLigneCourante(B(AOperation).XiClasse(), std::forward<F>(AChanger));
}

// A walk over the rows of an index from its second rank.
bool ParcourirDepuisLeSecond(model::assessment::TXiClasse* ATable, objectdb::TIndexXi* AIndex,
                             bool AArretSurInvisible, const TRappelParcours& ARappel) {
  if (!ATable) return false;
  TSauvegardeCurseur garde(ATable);
  return business::assessment::detail::ParcourirRangs(
      *ATable, AIndex, 2, [&](const TypeClasse& c) { return !AArretSurInvisible || c.Visible; },
      [](const TypeClasse& c) { return c.Visible; },
      [&](Cardinal, Cardinal n, const TypeClasse&) {
        ATable->AccederParNumero(n);
        return ARappel();
      });
}

String NomDeProfesseurPrincipal(TBaseXiVlq& ABase, Cardinal ANumero) {
  const auto* p = ABase.XiProfesseur() ? ABase.XiProfesseur()->Lire(ANumero) : nullptr;
  if (!p) return String();
  const auto* c = ABase.XiCivilite() && p->NumeroCivilite ? ABase.XiCivilite()->Lire(p->NumeroCivilite) : nullptr;
  const String nom = p->Nom.TexteSansControle();
  return c ? c->Nom + u" " + nom : nom;
}

// The council date of a built-in period plus one day, moved to an open day; 0 without one.
TDateTime ConseilPlusUn(TBaseXiVlq& ABase, const TypeClasse& AClasse, GP APeriode) {
  const Cardinal n = ABase.XiPeriodeNotation() ? ABase.XiPeriodeNotation()->GetPeriodeStd(APeriode) : 0;
  const Cardinal rang = IndiceDateConseilDePeriodeNotation(n);
  if (rang == 0 || AClasse.DatesConseil[static_cast<int>(rang)] == 0) return 0;
  return JourOuvreSuivant(AClasse.DatesConseil[static_cast<int>(rang)] + 1);
}

}  // namespace

bool TClasse::Existe(const String& ANom) { return GetArticleNumero(ANom) != 0; }

Cardinal TClasse::GetArticleNumero(const String& ANom) { return ClasseDe(B("TClasse.GetArticleNumero"), ANom); }

Cardinal TClasse::GetArticleNumero(Cardinal A_IBase, const String& ANom) {
  return ClasseDe(BaseXiVlqDeRang(A_IBase, "TClasse.GetArticleNumero"), ANom);
}

Cardinal TClasse::NumeroClasseDIdent(Cardinal AIdent) {
  auto* t = B("TClasse.NumeroClasseDIdent").XiClasse();
  return t ? t->IdentEnNumero(AIdent) : 0;
}

bool TClasse::EstDeNiveau(Cardinal ANumeroClasse, TypeEnumereLibelleNiveauParDefaut ANiveau) {
  const TypeClasse c = B("TClasse.EstDeNiveau").XiClasse()->Get(ANumeroClasse);
  return TNiveau::LeNiveauNumeroEstLeNiveau(c.NumeroNiveau, ANiveau);
}

TypeGenreNotation TClasse::LaClasseEstDeGenreNotation(Cardinal ANumeroClasse) {
  return B("TClasse.LaClasseEstDeGenreNotation").XiClasse()->Get(ANumeroClasse).GenreNotation;
}
bool TClasse::LaClasseEstDeGenreNotationTrimestrielle(Cardinal ANumeroClasse) {
  return LaClasseEstDeGenreNotation(ANumeroClasse) == GN::Trimestrielle;
}
bool TClasse::LaClasseEstDeGenreNotationSemestrielle(Cardinal ANumeroClasse) {
  return LaClasseEstDeGenreNotation(ANumeroClasse) == GN::Semestrielle;
}
bool TClasse::LaClasseEstDeGenreNotationTrimestrielleOuSemestrielle(Cardinal ANumeroClasse) {
  const GN g = LaClasseEstDeGenreNotation(ANumeroClasse);
  return g == GN::Trimestrielle || g == GN::Semestrielle;
}

TListeCardinal TClasse::GetListeClasses() {
  auto* t = B("TClasse.GetListeClasses").XiClasse();
  TListeCardinal r;
  if (!t) return r;
  for (Cardinal n : t->IndexCreation()->NumerosArticles())
    if (n != t->NumeroArticleVide()) r.push_back(n);
  std::sort(r.begin(), r.end());
  return r;
}

Cardinal TClasse::GetNbrClasses() {
  auto* t = B("TClasse.GetNbrClasses").XiClasse();
  if (!t) return 0;
  const Cardinal n = t->NombreArticles();
  return t->NumeroArticleVide() != 0 && t->Lire(t->NumeroArticleVide()) ? n - 1 : n;
}

TListeCardinal TClasse::GetListeArticlesNonHistoriques() {
  auto* t = B("TClasse.GetListeArticlesNonHistoriques").XiClasse();
  if (!t) return {};
  const TCardinalDynArray n = t->IndexCreation()->NumerosArticles();
  return TListeCardinal(n.begin(), n.end());
}

TListeCardinal TClasse::GetListeArticleDeNiveau(TypeEnumereLibelleNiveauParDefaut ANiveau) {
  auto* t = B("TClasse.GetListeArticleDeNiveau").XiClasse();
  if (!t) return {};
  return Filtrer(t->IndexCreation(), *t, [&](const TypeClasse& c) {
    return !Nom(c).empty() && TNiveau::LeNiveauNumeroEstLeNiveau(c.NumeroNiveau, ANiveau);
  });
}

TListeCardinal TClasse::GetListeArticleDeNiveauTroisieme() { return GetListeArticleDeNiveau(L::NiveauTroisieme); }
TListeCardinal TClasse::GetListeArticleDeNiveauSeconde() { return GetListeArticleDeNiveau(L::NiveauSeconde); }
TListeCardinal TClasse::GetListeArticleDeNiveauPremiere() { return GetListeArticleDeNiveau(L::NiveauPremiere); }
TListeCardinal TClasse::GetListeArticleDeNiveauTerminale() { return GetListeArticleDeNiveau(L::NiveauTerminale); }

TListeCardinal TClasse::GetListeArticleDeNiveauCollege() {
  TListeCardinal r;
  for (L n : {L::NiveauSixieme, L::NiveauCinquieme, L::NiveauQuatrieme, L::NiveauTroisieme}) {
    const TListeCardinal l = GetListeArticleDeNiveau(n);
    r.insert(r.end(), l.begin(), l.end());
  }
  return r;
}

TListeCardinal TClasse::GetListeArticleVisibleDeLAnneeScolaireSelonNomASC() {
  auto* t = B("TClasse.GetListeArticleVisibleDeLAnneeScolaireSelonNomASC").XiClasse();
  if (!t) return {};
  return Filtrer(t->IndexParNom(), *t, [](const TypeClasse& c) { return !Nom(c).empty() && c.Visible; });
}

TListeCardinal TClasse::GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC() {
  auto* t = B("TClasse.GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC").XiClasse();
  if (!t) return {};
  return Filtrer(t->IndexParNom(), *t,
                 [](const TypeClasse& c) { return !Nom(c).empty() && c.Visible && c.EstExtrait; });
}

TCardinalDynArray TClasse::GetTableauEquipePedagogiqueDeClasse(Cardinal ANumeroClasse, bool AAvecServicesParties) {
  TBaseXiVlq& b = B("TClasse.GetTableauEquipePedagogiqueDeClasse");
  auto* services = b.XiService();
  if (ANumeroClasse == 0 || !services || !b.XiCours()) return {};
  model::assessment::TypeService cleService{};
  cleService.NumeroClasse = ANumeroClasse;
  TCardinalDynArray numeros;
  for (Cardinal s : services->IndexParClasseEtGroupe()->TrouverNumeros(cleService, 1))
    if (AAvecServicesParties || services->Lire(s)->NumeroGroupe == 0) numeros.push_back(s);
  model::assessment::TypeCours cleCours{};
  cleCours.NumeroClasse = ANumeroClasse;
  return EquipePedagogique(numeros, b.XiCours()->IndexParClasseGroupeEtPlace()->TrouverNumeros(cleCours, 1));
}

String TClasse::StrNom(Cardinal ANumeroClasse) {
  const TypeClasse* c = Lire(B("TClasse.StrNom"), ANumeroClasse);
  return c ? Nom(*c) : String();
}

String TClasse::StrNiveau(Cardinal ANumeroClasse, bool AAvecPosition) {
  const TypeClasse c = B("TClasse.StrNiveau").XiClasse()->Get(ANumeroClasse);
  return TNiveau::StrLibelle(c.NumeroNiveau, AAvecPosition);
}

String TClasse::StrGenreNotation(Cardinal ANumeroClasse) {
  return LibelleGenreNotation(LaClasseEstDeGenreNotation(ANumeroClasse));
}

String TClasse::StrProfesseursPrincipal(Cardinal ANumeroClasse) {
  TBaseXiVlq& b = B("TClasse.StrProfesseursPrincipal");
  const TypeClasse* c = Lire(b, ANumeroClasse);
  auto* visu = b.RequetesVisuProfesseur();
  if (!c || !visu) return String();
  const auto mode = model::queries::TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom;
  String r = c->NumeroProfPrincipal ? visu->StrNomEtPrenom(c->NumeroProfPrincipal, mode) : String();
  if (c->NumeroProfPrincipal2) {
    const String second = visu->StrNomEtPrenom(c->NumeroProfPrincipal2, mode);
    r = r.empty() ? second : r + u", " + second;
  }
  return r;
}

TDateTime TClasse::GetDateConseilDeClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriode) {
  TBaseXiVlq& b = B("TClasse.GetDateConseilDeClasse");
  const auto* periodes = b.XiPeriodeNotation();
  if (!periodes || !periodes->EstPeriodeOfficielle(ANumeroPeriode)) return 0;
  const TypeClasse c = b.XiClasse()->Get(ANumeroClasse);
  const Cardinal rang = IndiceDateConseilDePeriodeNotation(ANumeroPeriode);
  if (rang == 0) return 0;
  const TDateTime d = c.DatesConseil[static_cast<int>(rang)];
  return d > 0 ? d : 0;
}

String TClasse::GetPremierCaractereDuNom(const TypeClasse& AClasse) {
  const String n = Nom(AClasse);
  return n.empty() ? String() : n.substr(0, 1);
}

Cardinal TClasse::GetPremiereClasseDeFiliereNumero(Cardinal ANumeroFiliere) {
  auto* t = B("TClasse.GetPremiereClasseDeFiliereNumero").XiClasse();
  if (!t) return 0;
  for (Cardinal n : t->IndexCreation()->NumerosArticles())
    if (t->Lire(n)->NumeroFiliere == ANumeroFiliere) return n;
  return 0;
}

bool ModifierClasse(Cardinal ANumeroClasse, const TypeClasse& AClasse, bool ATenterDeRestaurer) {
  return Service("ModifierClasse",
                 [&](IServiceClasse& s) {
                   // The contract carries the class row as declared by the table.
                   return s.Modifier(ANumeroClasse, reinterpret_cast<const model::contracts::TypeClasse&>(AClasse),
                                     ATenterDeRestaurer);
                 });
}
bool ModifierProfPrincipalClasse(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur) {
  return Service("ModifierProfPrincipalClasse",
                 [&](IServiceClasse& s) { return s.ModifierProfPrincipal(ANumeroClasse, ANumeroProfesseur); });
}
bool ModifierProfPrincipal2Classe(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur) {
  return Service("ModifierProfPrincipal2Classe",
                 [&](IServiceClasse& s) { return s.ModifierProfPrincipal2(ANumeroClasse, ANumeroProfesseur); });
}
bool ModifierProfPrincipalClasseCourante(Cardinal ANumeroProfesseur) {
  return ModifierProfPrincipalClasse(Courante("ModifierProfPrincipalClasseCourante"), ANumeroProfesseur);
}
bool ModifierProfPrincipal2ClasseCourante(Cardinal ANumeroProfesseur) {
  return ModifierProfPrincipal2Classe(Courante("ModifierProfPrincipal2ClasseCourante"), ANumeroProfesseur);
}
bool ModifierDatePublierBrevetClasse(Cardinal ANumeroClasse, TDateTime ADate) {
  return Service("ModifierDatePublierBrevetClasse",
                 [&](IServiceClasse& s) { return s.ModifierDatePublierBrevet(ANumeroClasse, ADate); });
}
bool ModifierMaquetteReleveClasse(Cardinal ANumeroClasse, Cardinal ANumeroMaquette) {
  return Service("ModifierMaquetteReleveClasse",
                 [&](IServiceClasse& s) { return s.ModifierMaquetteReleve(ANumeroClasse, ANumeroMaquette); });
}
bool ModifierMaquetteReleveClasseCourante(Cardinal ANumeroMaquette) {
  return ModifierMaquetteReleveClasse(Courante("ModifierMaquetteReleveClasseCourante"), ANumeroMaquette);
}

bool ParcourirClasses(const TRappelParcours& ARappel) { return ParcourirTable(B("ParcourirClasses").XiClasse(), ARappel); }

bool ParcourirClassesVisibles(const TRappelParcours& ARappel) {
  auto* t = B("ParcourirClassesVisibles").XiClasse();
  return t && ParcourirDepuisLeSecond(t, t->IndexParVisibleEstExtraitEtNom(), true, ARappel);
}

bool ParcourirClassesVisiblesParNom(const TRappelParcours& ARappel) {
  auto* t = B("ParcourirClassesVisiblesParNom").XiClasse();
  return t && ParcourirDepuisLeSecond(t, t->IndexParNom(), false, ARappel);
}

bool ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant");
  auto* t = b.XiClasse();
  if (!t || !b.XiProfesseur()) return false;
  const Cardinal prof = b.XiProfesseur()->NumArticleCourant;
  TSauvegardeCurseur garde(t);
  for (objectdb::TIndexXi* index : {t->IndexParProfPrincipal(), t->IndexParProfPrincipal2()}) {
    TypeClasse cle{};
    cle.NumeroProfPrincipal = cle.NumeroProfPrincipal2 = prof;
    const bool arret = business::assessment::detail::ParcourirRangs(
        *t, index, index->RangArticle(&cle, 0, 1),
        [&](const TypeClasse& c) {
          return index->ComparaisonArticles_(&c, &cle, 1) == 0 && TNiveau::LeNiveauNumeroEstLeNiveauTroisieme(c.NumeroNiveau);
        },
        [](const TypeClasse&) { return true; },
        [&](Cardinal, Cardinal n, const TypeClasse&) {
          t->AccederParNumero(n);
          return ARappel();
        });
    if (arret) return true;
  }
  return false;
}

bool ParcourirServicesDeGroupeDesClassesDuProfesseurPrincipal(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirServicesDeGroupeDesClassesDuProfesseurPrincipal");
  auto* services = b.XiService();
  auto* classes = b.XiClasse();
  if (!services || !classes) return false;
  TypeTableauIndices numeros;
  business::assessment::ParcourirClassesDuProfesseurPrincipal(
      [&] {
        core::AjouterIndiceTableau(numeros, classes->NumArticleCourant);
        return false;
      },
      business::assessment::GetNumeroProfesseurCourant());
  for (Cardinal classe : VersTableau(numeros)) {
    model::assessment::TypeService cle{};
    cle.NumeroClasse = classe;
    const bool arret = ParcourirParCle(services, services->IndexParClasseEtGroupe(), cle, 1, [&] {
      if (services->ArticleCourant.NumeroGroupe == 0) return false;
      TSauvegardeCurseur gardeGroupes(b.XiGroupe());
      return ARappel();
    });
    if (arret) return true;
  }
  return false;
}

bool ParcourirGroupesDesElevesDeLaClasseEntreLesDates(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                                      TDateTime ADateFin) {
  TBaseXiVlq& b = B("ParcourirGroupesDesElevesDeLaClasseEntreLesDates");
  auto* groupes = b.XiGroupe();
  auto* eleves = b.XiEleve();
  if (!groupes || !eleves) return false;
  TypeTableauIndices numeros;
  business::assessment::ParcourirElevesDeLaClasseEntreLesDates(
      [&] {
        business::assessment::ParcourirGroupesDeLEleveEntreLesDates(
            [&] {
              core::AjouterIndiceTableau(numeros, groupes->NumArticleCourant);
              return false;
            },
            eleves->NumArticleCourant, true, ADateDebut, ADateFin);
        return false;
      },
      true, ADateDebut, ADateFin);
  TSauvegardeCurseur garde(groupes);
  for (Cardinal g : VersTableau(numeros)) {
    groupes->AccederParNumero(g);
    if (ARappel()) return true;
  }
  return false;
}

Cardinal NiveauCommunDesClassesDuGroupeCourant(TDateTime ADateDebut, TDateTime ADateFin) {
  auto* classes = B("NiveauCommunDesClassesDuGroupeCourant").XiClasse();
  if (!classes) return 0;
  Cardinal niveau = 0;
  bool fixe = false;
  business::assessment::ParcourirClassesDesElevesDuGroupe(
      [&] {
        const Cardinal n = classes->ArticleCourant.NumeroNiveau;
        if (!fixe) {
          niveau = n;
          fixe = n != 0;
          return false;
        }
        if (n == niveau) return false;
        niveau = 0;
        return true;
      },
      ADateDebut, ADateFin);
  return niveau;
}

String StrNomClasseCourante() {
  auto* t = B("StrNomClasseCourante").XiClasse();
  return t ? Nom(t->ArticleCourant) : String();
}

String StrClasseNumero(Cardinal ANumeroClasse) { return TClasse::StrNom(ANumeroClasse); }

Cardinal NumeroNiveauDeClasse(Cardinal ANumeroClasse) {
  const TypeClasse* c = Lire(B("NumeroNiveauDeClasse"), ANumeroClasse);
  return c ? c->NumeroNiveau : 0;
}

TypeGenreNotation GenreNotationClasseNumero(Cardinal ANumeroClasse) {
  const TypeClasse* c = Lire(B("GenreNotationClasseNumero"), ANumeroClasse);
  return c ? c->GenreNotation : GN::Aucun;
}

bool ClasseNumeroEstDeNiveauTroisieme(Cardinal ANumeroClasse) {
  const TypeClasse* c = Lire(B("ClasseNumeroEstDeNiveauTroisieme"), ANumeroClasse);
  return c && c->NumeroNiveau != 0 && TNiveau::LeNiveauNumeroEstLeNiveauTroisieme(c->NumeroNiveau);
}

bool ClasseAMaquetteReleve(Cardinal ANumeroClasse) {
  TBaseXiVlq& b = B("ClasseAMaquetteReleve");
  const TypeClasse* c = Lire(b, ANumeroClasse);
  return c && c->NumeroMaquetteReleve != 0 && b.XiMaquetteReleve() &&
         b.XiMaquetteReleve()->Lire(c->NumeroMaquetteReleve);
}

bool NiveauAMetaMatiere(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere) {
  TBaseXiVlq& b = B("NiveauAMetaMatiere");
  auto* classes = b.XiClasse();
  auto* services = b.XiService();
  auto* matieres = b.XiMatiere();
  if (!classes || !services || !matieres) return false;
  for (Cardinal classe : classes->IndexCreation()->NumerosArticles()) {
    if (classes->Lire(classe)->NumeroNiveau != ANumeroNiveau) continue;
    model::assessment::TypeService cle{};
    cle.NumeroClasse = classe;
    for (Cardinal s : services->IndexParClasseEtGroupe()->TrouverNumeros(cle, 1)) {
      const auto* r = services->Lire(s);
      const auto* m = matieres->Lire(r->NumeroMatiere);
      if (r->GenreService == model::assessment::TypeGenreService::GS_Matiere && m &&
          m->NumeroMetaMatiere == ANumeroMetaMatiere)
        return true;
    }
  }
  return false;
}

String StrProfesseursPrincipauxDeLEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate) {
  TBaseXiVlq& b = B("StrProfesseursPrincipauxDeLEleveALaDate");
  if (!b.XiEleve() || !ANumeroEleve || !b.XiEleve()->Lire(ANumeroEleve) || !b.RequetesEleve()) return String();
  String r = core::Traduire(u"VlqClasseSans");
  const TypeClasse* c = Lire(b, b.RequetesEleve()->NumeroClasseDeLEleveNumeroALaDate(ANumeroEleve, ADate));
  if (!c) return r;
  if (c->NumeroProfPrincipal) r = NomDeProfesseurPrincipal(b, c->NumeroProfPrincipal);
  if (c->NumeroProfPrincipal2) r += u", " + NomDeProfesseurPrincipal(b, c->NumeroProfPrincipal2);
  return r;
}

TDateTime JourOuvreSuivant(TDateTime ADate) {
  TBaseXiVlq& b = B("JourOuvreSuivant");
  const TDateTime premiere = PremiereDateAnnee(b), derniere = DerniereDateAnnee(b);
  if (ADate < premiere || ADate > derniere) return derniere + 1;
  TDateTime d = ADate;
  while (d < derniere + 1 && !business::assessment::EstJourOuvre(true, d)) d += 1;
  return d;
}

TDateTime DateSaisieOrientationParDefaut(Cardinal ANumeroClasse, Cardinal APosition) {
  TBaseXiVlq& b = B("DateSaisieOrientationParDefaut");
  const TDateTime premiere = PremiereDateAnnee(b), derniere = DerniereDateAnnee(b);
  const TypeClasse* c = Lire(b, ANumeroClasse);
  if (!c || APosition < 1 || APosition > 6) return premiere;
  const auto& annee = *b.ParametresAnnee();
  const auto fin = [&](PO P) { return annee.GetDateFinPeriodeNotationOfficielle(P); };
  const auto conseil = [&](GP P, TDateTime ASinon) {
    const TDateTime d = ConseilPlusUn(b, *c, P);
    return d != 0 ? d : ASinon;
  };
  switch (c->GenreNotation) {
    case GN::Trimestrielle: {
      switch (APosition) {
        case 1: return fin(PO::PremierTrimestre);
        case 2:
        case 3: return fin(PO::SecondTrimestre);
        case 4: return fin(PO::TroisiemeTrimestre);
        case 5: return conseil(GP::pnTrimestre2, fin(PO::SecondTrimestre));
        default: return conseil(GP::pnTrimestre3, fin(PO::TroisiemeTrimestre));
      }
    }
    case GN::Semestrielle: {
      switch (APosition) {
        case 1: return premiere;
        case 2:
        case 3: return fin(PO::PremierSemestre);
        case 4: return fin(PO::SecondSemestre);
        case 5: return conseil(GP::pnSemestre1, fin(PO::PremierSemestre) - 1);
        default: return conseil(GP::pnSemestre2, fin(PO::SecondSemestre));
      }
    }
    case GN::Annuelle: {
      switch (APosition) {
        case 3: return premiere;
        case 4: return derniere;
        case 6: return ConseilPlusUn(b, *c, GP::pnAnnuelle) != 0 ? JourOuvreSuivant(derniere) : derniere;
        default: return 0;
      }
    }
    default: return premiere;
  }
}

bool MarquerClasseCouranteExtraite(bool AValeur) {
  return MarquerCourante("MarquerClasseCouranteExtraite", [&](TypeClasse& c) { c.EstExtrait = AValeur; });
}

bool MarquerClasseCouranteVisible(bool AValeur) {
  return MarquerCourante("MarquerClasseCouranteVisible", [&](TypeClasse& c) { c.Visible = AValeur; });
}

void MasquerClassesNommees() {
  auto* t = B("MasquerClassesNommees").XiClasse();
  ParcourirTable(t, [&] {
    if (!Nom(t->ArticleCourant).empty()) MarquerClasseCouranteVisible(false);
    return false;
  });
}

void PreparerListesClasseCourante() {
  auto* t = B("PreparerListesClasseCourante").XiClasse();
  if (!t) return;
  if (!t->ArticleCourant.Visible) MarquerClasseCouranteVisible(true);
  MarquerClasseCouranteExtraite(true);
}

bool MarquerClasseCouranteExtraitePostBac(bool AValeur) {
  TBaseXiVlq& b = B("MarquerClasseCouranteExtraitePostBac");
  if (!MarquerCourante("MarquerClasseCouranteExtraitePostBac", [&](TypeClasse& c) { c.EstExtraitPostBac = AValeur; }))
    return false;
  business::assessment::ParcourirElevesDeLaClasseEntreLesDates(
      [&] {
        ModifierEstExportePostBacEleveCourant(AValeur);
        return false;
      },
      true, PremiereDateAnnee(b), DerniereDateAnnee(b));
  return true;
}

namespace {

// Every class in name order, the class table on each.
template <class F>
void PourChaqueClasseParNom(model::assessment::TXiClasse* ATable, F&& AAction) {
  if (!ATable) return;
  TSauvegardeCurseur garde(ATable);
  for (Cardinal n : ATable->IndexParNom()->NumerosArticles())
    if (ATable->AccederParNumero(n)) AAction(ATable->ArticleCourant);
}

}  // namespace

void AttribuerMaquetteReleveParDefaut() {
  TBaseXiVlq& b = B("AttribuerMaquetteReleveParDefaut");
  auto* t = b.XiClasse();
  if (!t || !b.XiMaquetteReleve()) return;
  const Cardinal standard = b.XiMaquetteReleve()->NumeroStandard();
  PourChaqueClasseParNom(t, [&](const TypeClasse&) {
    if (!ClasseAMaquetteReleve(t->NumArticleCourant)) ModifierMaquetteReleveClasseCourante(standard);
  });
}

void CorrigerClassesSelonVersion(const core::TypeVersion& AVersion) {
  TBaseXiVlq& b = B("CorrigerClassesSelonVersion");
  auto* t = b.XiClasse();
  if (!t) return;
  const bool conversion = BaseCouranteEnConversion();
  const Cardinal vide = b.XiProfesseur() ? b.XiProfesseur()->NumeroArticleVide() : 0;
  if (conversion && vide != 0)
    PourChaqueClasseParNom(t, [&](const TypeClasse& c) {
      if (c.NumeroProfPrincipal == vide) ModifierProfPrincipalClasseCourante(0);
      if (c.NumeroProfPrincipal2 == vide) ModifierProfPrincipal2ClasseCourante(0);
    });
  if (conversion || AVersion.InferieurA(core::TypeVersion(9, 0, 0, 9), 4)) AttribuerMaquetteReleveParDefaut();
  if (AVersion.InferieurA(core::TypeVersion(9, 0, 0, 16), 4))
    ParcourirTable(t, [] {
      MarquerClasseCouranteExtraitePostBac(false);
      return false;
    });
  if (AVersion.InferieurA(core::TypeVersion(11, 0, 0, 4), 4))
    ParcourirTable(t, [&] {
      if (t->ArticleCourant.EstExtraitPostBac) MarquerClasseCouranteExtraitePostBac(true);
      return false;
    });
}

void InitialiserDatesPublierBrevet() {
  auto* t = B("InitialiserDatesPublierBrevet").XiClasse();
  if (!t) return;
  TCardinalDynArray numeros = t->IndexCreation()->NumerosArticles();
  std::sort(numeros.begin(), numeros.end());
  for (Cardinal n : numeros)
    if (t->EstDeNiveauTroisieme(n)) ModifierDatePublierBrevetClasse(n, t->DateDebutDernierePeriodeNotation(*t->Lire(n)));
}

void RepercuterGenreNotationClasse(Cardinal ANumeroClasse, TypeGenreNotation ANouveau) {
  TBaseXiVlq& b = B("RepercuterGenreNotationClasse");
  auto* t = b.XiClasse();
  if (!t || ANumeroClasse == 0 || !t->Lire(ANumeroClasse)) return;
  namespace ba = business::assessment;
  TSauvegardeCurseur garde(t);
  t->AccederParNumero(ANumeroClasse);
  // Assignments: each link's periods moved to the new kind by the assignment's date.
  auto* periodes = b.XiPeriodeNotation();
  auto* devoirs = b.XiDevoir();
  auto* liens = b.XiRelationDevoirService();
  if (periodes && devoirs && liens)
    ba::ParcourirDevoirsDeLaClasseCourante(
        [&] {
          const TDateTime date = devoirs->ArticleCourant.DateDevoir;
          const auto aConvertir = [&](Cardinal APeriode) {
            const auto* p = APeriode ? periodes->Lire(APeriode) : nullptr;
            return p && p->InfosPeriodeNotation.GenreNotation != GN::Aucun;
          };
          Cardinal principale = liens->ArticleCourant.NumeroPeriodeNotationPrincipale;
          Cardinal secondaire = liens->ArticleCourant.NumeroPeriodeNotationSecondaire;
          if (aConvertir(principale)) {
            PeriodeNotationDeLaDate(principale, ANouveau, date);
            ba::ModifierPeriodePrincipaleRelationDevoirServiceCourante(principale);
          }
          if (aConvertir(secondaire)) {
            PeriodeNotationDeLaDate(secondaire, ANouveau, date);
            ba::ModifierPeriodeSecondaireRelationDevoirServiceCourante(secondaire);
          }
          return false;
        },
        true);
  // Students.
  ba::ParcourirElevesDeLaClasseEntreLesDates(
      [&] {
        AdapterEleveAuChangementDeNotation(ANouveau);
        return false;
      },
      true, PremiereDateAnnee(b), DerniereDateAnnee(b));
  // Groups.
  if (b.RequetesGroupe())
    for (Cardinal g : b.RequetesGroupe()->NumerosGroupesDeClasseNumero(ANumeroClasse)) ActualiserGenreNotationGroupe(g);
  // Period links.
  ba::ParcourirRelationsDeLaClasseCourante([] {
    ba::AppliquerBulletinStandardRelationCourante();
    return false;
  });
  if (ANouveau == GN::Annuelle) {
    ba::SupprimerArrondisDeLaClasseCourante();
    ba::SupprimerArrondisServicesDeLaClasseCourante();
  }
}

TypeTableauIndices& TContexteListeClasses::ListeClassesCourante() {
  static platform::EtatProcessus<TypeTableauIndices> l("business.people.ListeClassesCourante");
  return *l;
}

void TContexteListeClasses::Reinitialiser() { core::LibererTableauIndices(ListeClassesCourante()); }

}  // namespace business::people
