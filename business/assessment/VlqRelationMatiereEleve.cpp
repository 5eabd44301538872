#include "business/assessment/VlqRelationMatiereEleve.h"

#include "business/assessment/BaseVlqCourante.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "objectdb/NetBase.h"

namespace business::assessment {

namespace mc = model::contracts;
using I = mc::IServiceRelationMatiereEleve;

namespace {
const mc::TypeRelationMatiereEleve& Contrat(const TypeRelationMatiereEleve& ARelation) {
  return reinterpret_cast<const mc::TypeRelationMatiereEleve&>(ARelation);
}
template <class E, class C>
E Enumere(C AValeur) {
  return static_cast<E>(static_cast<uint8_t>(AValeur));
}
}  // namespace

Cardinal TRelationMatiereEleve::GetArticleNumeroParOrdre(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroEleve,
                                                         Cardinal AOrdre) {
  auto* t = BaseVlq().RelationsMatiereEleve;
  return t ? t->NumeroArticleDeGenreAnneeEleveEtOrdre(AGenreAnnee, ANumeroEleve, AOrdre) : 0;
}

TCardinalDynArray TRelationMatiereEleve::GetListeArticlesDAnneeEtEleve(TypeGenreAnnee AGenreAnnee,
                                                                       Cardinal ANumeroEleve) {
  auto* t = BaseVlq().RelationsMatiereEleve;
  if (!t) return {};
  TypeRelationMatiereEleve cle;
  cle.GenreAnnee = AGenreAnnee;
  cle.NumeroEleve = ANumeroEleve;
  return t->IndexParGenreAnneeEleveEtMatiere()->TrouverNumeros(cle, 2);
}

TCardinalDynArray TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(TypeGenreAnnee AGenreAnnee,
                                                                                 Cardinal ANumeroMatiere) {
  auto* t = BaseVlq().RelationsMatiereEleve;
  if (!t) return {};
  TypeRelationMatiereEleve cle;
  cle.NumeroMatiere = ANumeroMatiere;
  cle.GenreAnnee = AGenreAnnee;
  return t->IndexParMatiereGenreAnneeEleveEtOrdre()->TrouverNumeros(cle, 2);
}

bool ParcourirRelationsMatiereEleve(const TRappelParcours& ARappel) {
  return ParcourirTable(BaseVlq().RelationsMatiereEleve, ARappel);
}

bool ParcourirMatieresDeLEleveCourant(const TRappelParcours& ARappel, TypeGenreAnnee AGenreAnnee) {
  const TBaseVlq& b = BaseVlq();
  auto* t = b.RelationsMatiereEleve;
  if (!t || !b.Eleves || !b.Matieres) return false;
  TSauvegardeCurseur garde(t);
  TSauvegardeCurseur gardeMatieres(b.Matieres);
  for (const Cardinal n : t->NumerosArticlesDEleveNumeroEtGenreAnnee(b.Eleves->NumArticleCourant, AGenreAnnee)) {
    if (!t->AccederParNumero(n)) continue;
    b.Matieres->AccederParNumero(t->ArticleCourant.NumeroMatiere);
    if (ARappel()) return true;
  }
  return false;
}

bool AjouterMatiereALEleveEtAcceder(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                                    bool AModifAffichage, TypeGenreAnnee AGenreAnnee) {
  auto* t = BaseVlq().RelationsMatiereEleve;
  return t && mc::EnveloppeCreation<I>(BaseVlq().Proxies, *t, [&](I& s, Cardinal& ACree) {
           return s.AjouterMatiereALEleve(ANumeroMatiere, ANumeroEleve, AOrdre,
                                          Enumere<mc::TypeGenreAnnee>(AGenreAnnee), AModifAffichage, ACree);
         });
}

bool ModifierRelationMatiereEleve(Cardinal ANumero, const TypeRelationMatiereEleve& ARelation) {
  return mc::EnveloppeBooleenne<I>(BaseVlq().Proxies, [&](I& s) { return s.Modifier(ANumero, Contrat(ARelation)); });
}

bool ModifierRelationMatiereEleveCourante(const TypeRelationMatiereEleve& ARelation) {
  auto* t = BaseVlq().RelationsMatiereEleve;
  return t && mc::EnveloppeCourant<I>(BaseVlq().Proxies, *t,
                                      [&](I& s, Cardinal n) { return s.Modifier(n, Contrat(ARelation)); });
}

bool SupprimerRelationMatiereEleve(Cardinal ANumero) {
  return mc::EnveloppeBooleenne<I>(BaseVlq().Proxies, [&](I& s) { return s.Supprimer(ANumero); });
}

bool SupprimerRelationMatiereEleveCourante() {
  auto* t = BaseVlq().RelationsMatiereEleve;
  return t && mc::EnveloppeCourant<I>(BaseVlq().Proxies, *t, [](I& s, Cardinal n) { return s.Supprimer(n); });
}

Cardinal PurgerRelationsMatiereEleveInvalides() {
  const TBaseVlq& b = BaseVlq();
  auto* t = b.RelationsMatiereEleve;
  if (!t) return 0;
  const Cardinal vide = b.Matieres ? b.Matieres->NumeroArticleVide() : 0;
  Cardinal purgees = 0;
  ParcourirRelationsMatiereEleve([&] {
    const TypeRelationMatiereEleve& r = t->ArticleCourant;
    const bool invalide = r.NumeroMatiere == 0 || r.NumeroEleve == 0 || (vide != 0 && r.NumeroMatiere == vide);
    if (invalide && SupprimerRelationMatiereEleveCourante()) ++purgees;
    return false;
  });
  return purgees;
}

Cardinal PurgerRelationsMatiereEleveALaConversion() {
  const objectdb::TNetBase* net = BaseVlq().NetBase;
  if (!net || !net->EnConversion()) return 0;
  return PurgerRelationsMatiereEleveInvalides();
}

bool PasserRelationMatiereEleveCouranteEnAnneePrecedente() {
  auto* t = BaseVlq().RelationsMatiereEleve;
  if (!t) return false;
  TypeRelationMatiereEleve r = t->ArticleCourant;
  r.GenreAnnee = TypeGenreAnnee::IA_Precedente;
  ModifierRelationMatiereEleveCourante(r);
  return false;
}

bool CopierRelationMatiereEleveCouranteEnAnneePrecedente() {
  auto* t = BaseVlq().RelationsMatiereEleve;
  if (!t) return false;
  const TypeRelationMatiereEleve r = t->ArticleCourant;
  AjouterMatiereALEleveEtAcceder(r.NumeroMatiere, r.NumeroEleve, r.Ordre, false, TypeGenreAnnee::IA_Precedente);
  return false;
}

}  // namespace business::assessment
