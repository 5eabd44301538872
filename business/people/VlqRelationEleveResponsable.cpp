#include "business/people/VlqRelationEleveResponsable.h"

#include <algorithm>

#include "business/people/VlqResponsable.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Personne.h"

namespace business::people {

namespace {

using R = TypeRelationEleveResponsable;
using model::assessment::TXiRelationEleveResponsable;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

// The links whose AChamp is AValeur, in the order of AIndex (AChamp its
// first field), each read in place for AVisiter(number, link) until it
// answers true. A search cursor: the table's cursor does not move.
template <class F>
bool ParcourirLiens(const TXiRelationEleveResponsable& ATable, objectdb::TIndexXi* AIndex, Cardinal R::*AChamp,
                    Cardinal AValeur, F&& AVisiter) {
  if (!AValeur) return false;
  R cle;
  cle.*AChamp = AValeur;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(AIndex, &cle, 1);
  while (curseur.Next()) {
    const R& x = *ATable.Lire(curseur.FNumero);
    if (x.*AChamp != AValeur) break;
    if (AVisiter(curseur.FNumero, x)) return true;
  }
  return false;
}

// The student's links in ascending guardian number.
template <class F>
bool ParcourirDEleve(TBaseXiVlq& ABase, Cardinal ANumeroEleve, F&& AVisiter) {
  const TXiRelationEleveResponsable* t = ABase.XiRelationEleveResponsable();
  return t && ParcourirLiens(*t, t->IndexParEleveEtResponsable(), &R::NumeroEleve, ANumeroEleve, AVisiter);
}

// The guardian's links in ascending student number.
template <class F>
bool ParcourirDeResponsable(TBaseXiVlq& ABase, Cardinal ANumeroResponsable, F&& AVisiter) {
  const TXiRelationEleveResponsable* t = ABase.XiRelationEleveResponsable();
  return t && ParcourirLiens(*t, t->IndexParResponsableEtEleve(), &R::NumeroResponsable, ANumeroResponsable, AVisiter);
}

// Appends the value unless listed: lists of a class stay short.
void AjouterUnique(TListeCardinal& AListe, Cardinal AValeur) {
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

template <class P>
TListeCardinal ResponsablesDEleve(const char* AOperation, Cardinal ANumeroEleve, P&& AGarder) {
  TListeCardinal r;
  ParcourirDEleve(B(AOperation), ANumeroEleve, [&](Cardinal, const R& x) {
    if (AGarder(x)) r.push_back(x.NumeroResponsable);
    return false;
  });
  return r;
}

template <class P>
TListeCardinal ArticlesDEleve(const char* AOperation, Cardinal ANumeroEleve, P&& AGarder) {
  TListeCardinal r;
  ParcourirDEleve(B(AOperation), ANumeroEleve, [&](Cardinal n, const R& x) {
    if (AGarder(x)) r.push_back(n);
    return false;
  });
  return r;
}

template <class P>
Cardinal CompterDEleve(const char* AOperation, Cardinal ANumeroEleve, P&& AGarder) {
  Cardinal r = 0;
  ParcourirDEleve(B(AOperation), ANumeroEleve, [&](Cardinal, const R& x) {
    r += AGarder(x) ? 1 : 0;
    return false;
  });
  return r;
}

// The flag of an existing link; false otherwise.
template <class P>
bool DeLaRelation(const char* AOperation, Cardinal ANumero, P&& ALire) {
  TXiRelationEleveResponsable* t = B(AOperation).XiRelationEleveResponsable();
  const R* x = t && ANumero ? t->Lire(ANumero) : nullptr;
  return x && ALire(*x);
}

// The students of the class over the whole school year, in the query's order.
TCardinalDynArray ElevesDeLaClasse(TBaseXiVlq& ABase, Cardinal ANumeroClasse) {
  auto* q = ABase.RequetesEleve();
  return q ? q->ListeDesElevesDeLaClasseNumero(ANumeroClasse, PremiereDateAnnee(ABase), DerniereDateAnnee(ABase))
           : TCardinalDynArray();
}

// The guardians of the class's students, student after student, each once,
// the links chosen by AGarder.
template <class P>
TListeCardinal ResponsablesDesEleves(TBaseXiVlq& ABase, const TCardinalDynArray& AEleves, P&& AGarder) {
  TListeCardinal r;
  for (Cardinal e : AEleves)
    ParcourirDEleve(ABase, e, [&](Cardinal, const R& x) {
      if (AGarder(x)) AjouterUnique(r, x.NumeroResponsable);
      return false;
    });
  return r;
}

TListeCardinal Filtrer(const TListeCardinal& AListe, bool (*AGarder)(Cardinal)) {
  TListeCardinal r;
  for (Cardinal n : AListe)
    if (AGarder(n)) r.push_back(n);
  return r;
}

// The guardian is a candidate of kind AType among all his links (class 0).
bool CandidatSansClasse(Cardinal ANumero, TypeExtractionResp AType) {
  using T = TypeExtractionResp;
  switch (AType) {
    case T::ER_Tous: return true;
    case T::ER_Legaux:
      return TGestionResponsable::EstResponsableLegal1(ANumero) || TGestionResponsable::EstResponsableLegal2(ANumero);
    case T::ER_1erLegal: return TGestionResponsable::EstResponsableLegal1(ANumero);
    case T::ER_2emeLegal: return TGestionResponsable::EstResponsableLegal2(ANumero);
    case T::ER_Autres: return TGestionResponsable::EstResponsableLegalAutre(ANumero);
    case T::ER_EspaceParents: return TGestionResponsable::EstResponsableAccesParent(ANumero);
  }
  return false;
}

// A student's candidates of kind AType, appended to AListe when extracted.
void CandidatsDEleve(TBaseXiVlq& ABase, Cardinal ANumeroEleve, TypeExtractionResp AType, TListeCardinal& AListe) {
  using T = TypeExtractionResp;
  auto prendre = [&](auto AGarder) {
    ParcourirDEleve(ABase, ANumeroEleve, [&](Cardinal, const R& x) {
      if (AGarder(x) && TGestionExtractionResponsable::EstExtrait(x.NumeroResponsable))
        AjouterUnique(AListe, x.NumeroResponsable);
      return false;
    });
  };
  auto de = [](Cardinal AValeur) { return [AValeur](const R& x) { return x.ResponsableLegal == AValeur; }; };
  switch (AType) {
    case T::ER_Tous: prendre([](const R&) { return true; }); break;
    case T::ER_Legaux:
      prendre(de(1));
      prendre(de(2));
      break;
    case T::ER_1erLegal: prendre(de(1)); break;
    case T::ER_2emeLegal: prendre(de(2)); break;
    case T::ER_Autres: prendre(de(0)); break;
    case T::ER_EspaceParents: prendre([](const R& x) { return x.AccesEspaceParents; }); break;
  }
}

}  // namespace

// --- TRelationEleveResponsable

Cardinal TRelationEleveResponsable::GetArticleNumero(Cardinal ANumeroEleve, Cardinal ANumeroResponsable) {
  auto* t = B("TRelationEleveResponsable.GetArticleNumero").XiRelationEleveResponsable();
  return t ? t->NumeroArticleDEleveEtResponsable(ANumeroEleve, ANumeroResponsable) : 0;
}

Cardinal TRelationEleveResponsable::GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroEleve,
                                                     Cardinal ANumeroResponsable) {
  auto* t = BaseXiVlqDeRang(A_IBase, "TRelationEleveResponsable.GetArticleNumero").XiRelationEleveResponsable();
  return t ? t->NumeroArticleDEleveEtResponsable(ANumeroEleve, ANumeroResponsable) : 0;
}

bool TRelationEleveResponsable::GetArticle(Cardinal ANumero, R& AArticle) {
  return GetArticle(model::queries::TContexteBaseCourante::RangBaseCourante(), ANumero, AArticle);
}

bool TRelationEleveResponsable::GetArticle(Cardinal A_IBase, Cardinal ANumero, R& AArticle) {
  auto* t = BaseXiVlqDeRang(A_IBase, "TRelationEleveResponsable.GetArticle").XiRelationEleveResponsable();
  const R* x = t && ANumero ? t->Lire(ANumero) : nullptr;
  if (!x) return false;
  AArticle = *x;
  return true;
}

// --- TListeRelationEleveResponsable: of a student

TListeCardinal TListeRelationEleveResponsable::GetListeArticlesDEleve(Cardinal ANumeroEleve) {
  return ArticlesDEleve("TListeRelationEleveResponsable.GetListeArticlesDEleve", ANumeroEleve,
                        [](const R&) { return true; });
}

Cardinal TListeRelationEleveResponsable::RemplirTableauDArticlesDEleve(Cardinal ANumeroEleve,
                                                                      TCardinalDynArray& ATableauArticle) {
  ATableauArticle = GetListeArticlesDEleve(ANumeroEleve);
  return static_cast<Cardinal>(ATableauArticle.size());
}

TListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleve(Cardinal ANumeroEleve) {
  return ResponsablesDEleve("TListeRelationEleveResponsable.GetListeResponsablesDEleve", ANumeroEleve,
                            [](const R&) { return true; });
}

Cardinal TListeRelationEleveResponsable::GetNombreResponsablesDEleve(Cardinal ANumeroEleve) {
  return CompterDEleve("TListeRelationEleveResponsable.GetNombreResponsablesDEleve", ANumeroEleve,
                       [](const R&) { return true; });
}

TCardinalDynArray TListeRelationEleveResponsable::GetEnsembleResponsablesDEleve(Cardinal ANumeroEleve) {
  return GetListeResponsablesDEleve(ANumeroEleve);  // the index gives them ascending, each once
}

TListeCardinal TListeRelationEleveResponsable::GetListeArticlesDEleveEtResponsableLegal(Cardinal ANumeroEleve,
                                                                                       Cardinal AResponsableLegal) {
  return ArticlesDEleve("TListeRelationEleveResponsable.GetListeArticlesDEleveEtResponsableLegal", ANumeroEleve,
                        [&](const R& x) { return x.ResponsableLegal == AResponsableLegal; });
}

TListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveEtResponsableLegal(
    Cardinal ANumeroEleve, Cardinal AResponsableLegal) {
  return ResponsablesDEleve("TListeRelationEleveResponsable.GetListeResponsablesDEleveEtResponsableLegal",
                            ANumeroEleve, [&](const R& x) { return x.ResponsableLegal == AResponsableLegal; });
}

Cardinal TListeRelationEleveResponsable::GetNumeroResponsableLegal(Cardinal ANumeroEleve, Cardinal AResponsableLegal) {
  const TListeCardinal l = GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, AResponsableLegal);
  return l.empty() ? 0 : l.back();
}

TListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveDestinataireInfosEleve(
    Cardinal ANumeroEleve) {
  return ResponsablesDEleve("TListeRelationEleveResponsable.GetListeResponsablesDEleveDestinataireInfosEleve",
                            ANumeroEleve, [](const R& x) { return x.DestinataireInfosEleve; });
}

TListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveDestinataireBulletin(Cardinal ANumeroEleve) {
  return ResponsablesDEleve("TListeRelationEleveResponsable.GetListeResponsablesDEleveDestinataireBulletin",
                            ANumeroEleve, [](const R& x) { return x.DestinataireBulletin; });
}

TListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveEtResponsableAccesEspaceParents(
    Cardinal ANumeroEleve) {
  return ResponsablesDEleve(
      "TListeRelationEleveResponsable.GetListeResponsablesDEleveEtResponsableAccesEspaceParents", ANumeroEleve,
      [](const R& x) { return x.AccesEspaceParents; });
}

TListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDEleveOrderByRespLegal(Cardinal ANumeroEleve) {
  TListeCardinal r;
  for (Cardinal valeur : {1u, 2u, 0u}) {
    const TListeCardinal l = GetListeResponsablesDEleveEtResponsableLegal(ANumeroEleve, valeur);
    r.insert(r.end(), l.begin(), l.end());
  }
  return r;
}

Cardinal TListeRelationEleveResponsable::GetNoResponsableLegalDEleve(Cardinal ANumeroEleve) {
  const TListeCardinal l = GetListeResponsablesDEleveOrderByRespLegal(ANumeroEleve);
  return l.empty() ? 0 : l.front();
}

// --- of a guardian

TListeCardinal TListeRelationEleveResponsable::GetListeArticlesDeResponsable(
    Cardinal ANumeroResponsable, bool AUniquementSiAccesALEspaceParentsDeLEleve) {
  TListeCardinal r;
  ParcourirDeResponsable(B("TListeRelationEleveResponsable.GetListeArticlesDeResponsable"), ANumeroResponsable,
                         [&](Cardinal n, const R& x) {
                           if (!AUniquementSiAccesALEspaceParentsDeLEleve || x.AccesEspaceParents) r.push_back(n);
                           return false;
                         });
  return r;
}

Cardinal TListeRelationEleveResponsable::RemplirTableauDArticlesDeResponsable(Cardinal ANumeroResponsable,
                                                                             TCardinalDynArray& ATableauArticle) {
  ATableauArticle = GetListeArticlesDeResponsable(ANumeroResponsable, false);
  return static_cast<Cardinal>(ATableauArticle.size());
}

TListeCardinal TListeRelationEleveResponsable::GetListeElevesDeResponsable(
    Cardinal ANumeroResponsable, bool AUniquementSiAccesALEspaceParentsDeLEleve) {
  TListeCardinal r;
  ParcourirDeResponsable(B("TListeRelationEleveResponsable.GetListeElevesDeResponsable"), ANumeroResponsable,
                         [&](Cardinal, const R& x) {
                           if (!AUniquementSiAccesALEspaceParentsDeLEleve || x.AccesEspaceParents)
                             r.push_back(x.NumeroEleve);
                           return false;
                         });
  return r;
}

TListeCardinal TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(Cardinal ANumeroResponsable) {
  return GetListeElevesDeResponsable(ANumeroResponsable, true);
}

TCardinalDynArray TListeRelationEleveResponsable::GetEnsembleElevesDeResponsable(Cardinal ANumeroResponsable) {
  return GetListeElevesDeResponsable(ANumeroResponsable, false);  // ascending, each once
}

Cardinal TListeRelationEleveResponsable::RemplirTableauDElevesDeResponsable(Cardinal ANumeroResponsable,
                                                                           TCardinalDynArray& ATableauEleve) {
  ATableauEleve = GetListeElevesDeResponsable(ANumeroResponsable, false);
  return static_cast<Cardinal>(ATableauEleve.size());
}

Cardinal TListeRelationEleveResponsable::GetNombreDElevesDeResponsable(Cardinal ANumeroResponsable) {
  Cardinal r = 0;
  ParcourirDeResponsable(B("TListeRelationEleveResponsable.GetNombreDElevesDeResponsable"), ANumeroResponsable,
                         [&](Cardinal, const R&) {
                           ++r;
                           return false;
                         });
  return r;
}

// --- of a class

TListeCardinal TListeRelationEleveResponsable::GetListeResponsablesDeCLasse(Cardinal ANumeroClasse,
                                                                           bool AResponsableLegal1) {
  TBaseXiVlq& b = B("TListeRelationEleveResponsable.GetListeResponsablesDeCLasse");
  if (ANumeroClasse == 0) {
    const TListeCardinal tous = TListeResponsable::GetListeArticlesNomsASC();
    return AResponsableLegal1 ? Filtrer(tous, &TGestionResponsable::EstResponsableLegal1) : tous;
  }
  return ResponsablesDesEleves(b, ElevesDeLaClasse(b, ANumeroClasse),
                               [&](const R& x) { return !AResponsableLegal1 || x.ResponsableLegal == 1; });
}

TListeCardinal TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse,
                                                                                  bool AResponsableLegal1) {
  if (ANumeroClasse == 0) {
    const TListeCardinal extraits = TListeResponsable::GetListeArticleExtraitEtNomsASC();
    return AResponsableLegal1 ? Filtrer(extraits, &TGestionResponsable::EstResponsableLegal1) : extraits;
  }
  return Filtrer(GetListeResponsablesDeCLasse(ANumeroClasse, AResponsableLegal1),
                 &TGestionExtractionResponsable::EstExtrait);
}

TListeCardinal TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse,
                                                                                  TypeExtractionResp ATypeExtraction,
                                                                                  bool QueAccesNet,
                                                                                  bool AvecExtraction) {
  TBaseXiVlq& b = B("TListeRelationEleveResponsable.GetListeResponsablesExtraitDeCLasse");
  // Every guardian counts as extracted while the candidates are chosen.
  if (AvecExtraction) TGestionExtractionResponsable::ModifierExtractionDeTousLesResponsables(true);
  TListeCardinal candidats;
  TCardinalDynArray eleves;
  if (ANumeroClasse != 0) {
    eleves = ElevesDeLaClasse(b, ANumeroClasse);
    for (Cardinal e : eleves) CandidatsDEleve(b, e, ATypeExtraction, candidats);
  } else {
    for (Cardinal n : TListeResponsable::GetListeArticleExtraitEtNomsASC())
      if (CandidatSansClasse(n, ATypeExtraction)) candidats.push_back(n);
  }
  TListeCardinal r;
  std::sort(eleves.begin(), eleves.end());
  for (Cardinal n : candidats) {
    const bool garder = !QueAccesNet || ParcourirDeResponsable(b, n, [&](Cardinal, const R& x) {
                          return x.AccesEspaceParents &&
                                 (ANumeroClasse == 0 || std::binary_search(eleves.begin(), eleves.end(), x.NumeroEleve));
                        });
    if (garder) r.push_back(n);
  }
  if (AvecExtraction) TGestionExtractionResponsable::ModifierExtractionResponsablesDeLaListePourAffichage(candidats, true);
  return r;
}

// --- TGestionRelationEleveResponsable

bool TGestionRelationEleveResponsable::IlExisteUnResponsableDeMemeNomNonLieALEleve(Cardinal ANumeroEleve,
                                                                                   const String& ANom) {
  auto* t = B("TGestionRelationEleveResponsable.IlExisteUnResponsableDeMemeNomNonLieALEleve")
                .XiRelationEleveResponsable();
  for (Cardinal p : TListeResponsable::GetListeArticlesDeNom(ANom))
    if (!t || !t->RelationExiste(ANumeroEleve, p)) return true;
  return false;
}

Cardinal TGestionRelationEleveResponsable::ResponsableLegal(Cardinal ANumero) {
  auto* t = B("TGestionRelationEleveResponsable.ResponsableLegal").XiRelationEleveResponsable();
  const R* x = t && ANumero ? t->Lire(ANumero) : nullptr;
  return x ? x->ResponsableLegal : 0;
}

#define QUORVEL_TEST_RELATION(Nom, Expression)                                                       \
  bool TGestionRelationEleveResponsable::Nom(Cardinal ANumero) {                                    \
    return DeLaRelation("TGestionRelationEleveResponsable." #Nom, ANumero, [](const R& x) { return Expression; }); \
  }
QUORVEL_TEST_RELATION(EstResponsableLegal1, x.ResponsableLegal == 1)
QUORVEL_TEST_RELATION(EstResponsableLegal2, x.ResponsableLegal == 2)
QUORVEL_TEST_RELATION(EstAutreResponsableLegal, x.ResponsableLegal == 0)
QUORVEL_TEST_RELATION(EstAutoriseAccesParents, x.AccesEspaceParents)
QUORVEL_TEST_RELATION(EstDestinataireBulletin, x.DestinataireBulletin)
QUORVEL_TEST_RELATION(EstDestinataireInfosEleve, x.DestinataireInfosEleve)
QUORVEL_TEST_RELATION(EstDestinataireInfosProfesseur, x.DestinataireInfosProfesseur)
QUORVEL_TEST_RELATION(AAccesALEspaceParents, x.AccesEspaceParents)
#undef QUORVEL_TEST_RELATION

Cardinal TGestionRelationEleveResponsable::GetNombreDestinataireBulletin(Cardinal ANumeroEleve) {
  return CompterDEleve("TGestionRelationEleveResponsable.GetNombreDestinataireBulletin", ANumeroEleve,
                       [](const R& x) { return x.DestinataireBulletin; });
}

Cardinal TGestionRelationEleveResponsable::GetNombreDestinataireInfosEleve(Cardinal ANumeroEleve) {
  return CompterDEleve("TGestionRelationEleveResponsable.GetNombreDestinataireInfosEleve", ANumeroEleve,
                       [](const R& x) { return x.DestinataireInfosEleve; });
}

Cardinal TGestionRelationEleveResponsable::GetNombreDestinataireInfosProfesseur(Cardinal ANumeroEleve) {
  return CompterDEleve("TGestionRelationEleveResponsable.GetNombreDestinataireInfosProfesseur", ANumeroEleve,
                       [](const R& x) { return x.DestinataireInfosProfesseur; });
}

bool TGestionRelationEleveResponsable::LEleveAAuMoinsUnResponsable(Cardinal ANumeroEleve) {
  return ParcourirDEleve(B("TGestionRelationEleveResponsable.LEleveAAuMoinsUnResponsable"), ANumeroEleve,
                         [](Cardinal, const R&) { return true; });
}

Cardinal TGestionRelationEleveResponsable::GetTableauResponsablesDElevePourExportSconet(
    bool /*AIncludeEleveSansClasse*/, TCardinalDynArray& ATableauArticle) {
  TBaseXiVlq& b = B("TGestionRelationEleveResponsable.GetTableauResponsablesDElevePourExportSconet");
  ATableauArticle.clear();
  auto* eleves = b.XiEleve();
  if (!eleves) return 0;
  ParcourirIndexAvecCurseur(*eleves, eleves->IndexCreation(), [&](Cardinal e, const model::assessment::TypeEleve& x) {
    if (x.Historique) return false;
    for (Cardinal valeur : {1u, 2u}) {
      Cardinal premier = 0;
      ParcourirDEleve(b, e, [&](Cardinal, const R& r) {
        if (r.ResponsableLegal == valeur) premier = r.NumeroResponsable;
        return premier != 0;
      });
      if (premier) ATableauArticle.push_back(premier);
    }
    return false;
  });
  std::sort(ATableauArticle.begin(), ATableauArticle.end());
  ATableauArticle.erase(std::unique(ATableauArticle.begin(), ATableauArticle.end()), ATableauArticle.end());
  return static_cast<Cardinal>(ATableauArticle.size());
}

// --- TPublipostageRelationEleveResponsable

namespace {

// The student's recipients by the link flag AFlag, filtered by channel.
TListeCardinal DestinatairesParCanal(const char* AOperation, Cardinal ANumeroEleve, bool R::*AFlag,
                                     TypeEnsStatutRespPublipostage AEnsStatut) {
  using S = TypeStatutRespPublipostage;
  TListeCardinal r;
  ParcourirDEleve(B(AOperation), ANumeroEleve, [&](Cardinal, const R& x) {
    if (!(x.*AFlag)) return false;
    const Cardinal p = x.NumeroResponsable;
    const bool prendre = AEnsStatut.Contient(S::SRP_NImporte) ||
                         (AEnsStatut.Contient(S::SRP_Courrier) && TGestionResponsable::CourrierPapierAutorise(p)) ||
                         (AEnsStatut.Contient(S::SRP_EMail) && TGestionResponsable::EMailAutorise(p));
    if (prendre) AjouterUnique(r, p);
    return false;
  });
  return r;
}

// The guardians of every student of the array, student after student,
// duplicates kept.
TCardinalDynArray ResponsablesDesElevesDuTableau(const TCardinalDynArray& AEleves) {
  TCardinalDynArray r;
  TBaseXiVlq& b = B("TPublipostageRelationEleveResponsable");
  for (Cardinal e : AEleves)
    ParcourirDEleve(b, e, [&](Cardinal, const R& x) {
      r.push_back(x.NumeroResponsable);
      return false;
    });
  return r;
}

template <class P>
bool UnResponsableDEleve(const char* AOperation, Cardinal ANumeroEleve, P&& ATest) {
  return ParcourirDEleve(B(AOperation), ANumeroEleve, [&](Cardinal, const R& x) { return ATest(x.NumeroResponsable); });
}

}  // namespace

TListeCardinal TPublipostageRelationEleveResponsable::GetListeResponsablesDestinataireInfosEleveDEleve(
    Cardinal ANumeroEleve, TypeEnsStatutRespPublipostage AEnsStatut) {
  return DestinatairesParCanal("TPublipostageRelationEleveResponsable.GetListeResponsablesDestinataireInfosEleveDEleve",
                               ANumeroEleve, &R::DestinataireInfosEleve, AEnsStatut);
}

TListeCardinal TPublipostageRelationEleveResponsable::GetListeResponsablesDestinataireBulletinDEleve(
    Cardinal ANumeroEleve, TypeEnsStatutRespPublipostage AEnsStatut) {
  return DestinatairesParCanal("TPublipostageRelationEleveResponsable.GetListeResponsablesDestinataireBulletinDEleve",
                               ANumeroEleve, &R::DestinataireBulletin, AEnsStatut);
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDestinataireInfosEleveDEleve(
    Cardinal ANumeroEleve, TypeEnsStatutRespPublipostage AEnsStatut) {
  return static_cast<Cardinal>(GetListeResponsablesDestinataireInfosEleveDEleve(ANumeroEleve, AEnsStatut).size());
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDestinataireBulletinDEleve(
    Cardinal ANumeroEleve, TypeEnsStatutRespPublipostage AEnsStatut) {
  return static_cast<Cardinal>(GetListeResponsablesDestinataireBulletinDEleve(ANumeroEleve, AEnsStatut).size());
}

TListeCardinal TPublipostageRelationEleveResponsable::GetListeResponsablesDestinataireSMSDEleve(Cardinal ANumeroEleve) {
  return Filtrer(TListeRelationEleveResponsable::GetListeResponsablesDEleve(ANumeroEleve),
                 &TGestionResponsable::SMSAutorise);
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDestinataireSMSDEleve(Cardinal ANumeroEleve) {
  return static_cast<Cardinal>(GetListeResponsablesDestinataireSMSDEleve(ANumeroEleve).size());
}

TListeCardinal TPublipostageRelationEleveResponsable::GetListeResponsablesDestinataireSMSSansDoublonDEleve(
    Cardinal ANumeroEleve) {
  auto* q = B("TPublipostageRelationEleveResponsable.GetListeResponsablesDestinataireSMSSansDoublonDEleve")
                .RequetesPersonne();
  TListeCardinal r;
  std::vector<String> numeros;
  for (Cardinal p : TListeRelationEleveResponsable::GetListeResponsablesDEleve(ANumeroEleve)) {
    if (!q || !q->ResponsableAccepteSMS(p)) continue;
    String numero = TChaineResponsable::StrTelPortable(p, true);
    if (std::find(numeros.begin(), numeros.end(), numero) != numeros.end()) continue;
    numeros.push_back(std::move(numero));
    r.push_back(p);
  }
  return r;
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDestinataireSMSSansDoublonDEleve(
    Cardinal ANumeroEleve) {
  return static_cast<Cardinal>(GetListeResponsablesDestinataireSMSSansDoublonDEleve(ANumeroEleve).size());
}

bool TPublipostageRelationEleveResponsable::AuMoinsUnResponsableAUneAdresseEmailDefinie(Cardinal ANumeroEleve) {
  TBaseXiVlq& b = B("TPublipostageRelationEleveResponsable.AuMoinsUnResponsableAUneAdresseEmailDefinie");
  auto* q = b.RequetesPersonne();
  return q && UnResponsableDEleve("TPublipostageRelationEleveResponsable.AuMoinsUnResponsableAUneAdresseEmailDefinie",
                                  ANumeroEleve, [&](Cardinal p) {
                                    return TGestionResponsable::EMailAutorise(p) &&
                                           !q->InfosWebResponsable(p).Email.empty();
                                  });
}

bool TPublipostageRelationEleveResponsable::AuMoinsUnResponsableDuTableauDEleveAUneAdresseEmailDefinie(
    const TCardinalDynArray& ATableauEleves) {
  return std::any_of(ATableauEleves.begin(), ATableauEleves.end(),
                     [](Cardinal e) { return AuMoinsUnResponsableAUneAdresseEmailDefinie(e); });
}

bool TPublipostageRelationEleveResponsable::AuMoinsUnResponsableDuTableauDEleveAUneAdresseEmailDefinie(
    const TypeTableauIndices& ATableauEleves) {
  return AuMoinsUnResponsableDuTableauDEleveAUneAdresseEmailDefinie(ValeursTableau(ATableauEleves));
}

bool TPublipostageRelationEleveResponsable::LEleveNumeroNaPasDeResponsableAvecSMS(Cardinal ANumeroEleve) {
  auto* q = B("TPublipostageRelationEleveResponsable.LEleveNumeroNaPasDeResponsableAvecSMS").RequetesPersonne();
  return !q || !UnResponsableDEleve("TPublipostageRelationEleveResponsable.LEleveNumeroNaPasDeResponsableAvecSMS",
                                    ANumeroEleve, [&](Cardinal p) {
                                      return TGestionResponsable::SMSAutorise(p) &&
                                             !q->InfosTelephoneResponsable(p).NumeroTelPortable.empty();
                                    });
}

bool TPublipostageRelationEleveResponsable::AuMoinsUnResponsableDeLEleveAUnSMSCorrect(Cardinal ANumeroEleve) {
  auto* q = B("TPublipostageRelationEleveResponsable.AuMoinsUnResponsableDeLEleveAUnSMSCorrect").RequetesPersonne();
  return q && UnResponsableDEleve("TPublipostageRelationEleveResponsable.AuMoinsUnResponsableDeLEleveAUnSMSCorrect",
                                  ANumeroEleve, [&](Cardinal p) {
                                    if (!TGestionResponsable::SMSAutorise(p)) return false;
                                    const auto t = q->InfosTelephoneResponsable(p);
                                    return EstNumeroSMSCorrect({t.IndicatifTelPortable, t.NumeroTelPortable});
                                  });
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDuTableauDELeveAyantUnNumeroSMSCorrect(
    const TCardinalDynArray& ATableauEleves) {
  return TPublipostageResponsable::NombreResponsablesDuTableauAyantUnNumeroSMSCorrect(
      ResponsablesDesElevesDuTableau(ATableauEleves));
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDuTableauDELeveAyantUnNumeroSMSCorrect(
    const TypeTableauIndices& ATableauEleves) {
  return NombreResponsablesDuTableauDELeveAyantUnNumeroSMSCorrect(ValeursTableau(ATableauEleves));
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDuTableauDELeveSansNumeroSMS(
    const TCardinalDynArray& ATableauEleves) {
  return TPublipostageResponsable::NombreResponsablesDuTableauSansNumeroSMS(
      ResponsablesDesElevesDuTableau(ATableauEleves));
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDuTableauDELeveSansNumeroSMS(
    const TypeTableauIndices& ATableauEleves) {
  return NombreResponsablesDuTableauDELeveSansNumeroSMS(ValeursTableau(ATableauEleves));
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDuTableauDELeveAvecNumeroSMSIncorrect(
    const TCardinalDynArray& ATableauEleves) {
  return TPublipostageResponsable::NombreResponsablesDuTableauAvecNumeroSMSIncorrect(
      ResponsablesDesElevesDuTableau(ATableauEleves));
}

Cardinal TPublipostageRelationEleveResponsable::NombreResponsablesDuTableauDELeveAvecNumeroSMSIncorrect(
    const TypeTableauIndices& ATableauEleves) {
  return NombreResponsablesDuTableauDELeveAvecNumeroSMSIncorrect(ValeursTableau(ATableauEleves));
}

void TPublipostageRelationEleveResponsable::ExtraireResponsablesAvecMauvaisSMSDuTableauDELeve(
    const TCardinalDynArray& ATableauEleves) {
  TPublipostageResponsable::ExtraireResponsablesAvecMauvaisSMSDuTableau(ResponsablesDesElevesDuTableau(ATableauEleves));
}

void TPublipostageRelationEleveResponsable::ExtraireResponsablesAvecMauvaisSMSDuTableauDELeve(
    const TypeTableauIndices& ATableauEleves) {
  ExtraireResponsablesAvecMauvaisSMSDuTableauDELeve(ValeursTableau(ATableauEleves));
}

// --- the link service

bool SupprimerTableauRelationEleveResponsable(const TCardinalDynArray& ATableau) {
  if (ATableau.empty()) return true;
  const TBaseXiVlq* b =
      model::queries::TContexteBaseCourante::BaseDeRang(model::queries::TContexteBaseCourante::RangBaseCourante());
  return b && model::contracts::EnveloppeTableau<model::contracts::IServiceRelationEleveResponsable>(
      b->ListeProxies(), ATableau,
      [](model::contracts::IServiceRelationEleveResponsable& s, const TCardinalDynArray& t,
         objectdb::TypeOptionOperationTableau o) { return s.SupprimerTableau(t, o); });
}

}  // namespace business::people
