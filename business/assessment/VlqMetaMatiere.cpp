#include "business/assessment/VlqMetaMatiere.h"

#include <algorithm>
#include <iterator>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqService.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/RechercheNoms.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "objectdb/NetBase.h"
#include "platform/Collation.h"

namespace business::assessment {

namespace mc = model::contracts;
using model::shared::TypeChaineCourte30;

namespace {

constexpr const char16_t* kNiveauA2LangueRegionale = u"NIVEAU A2 EN LANGUE REGIONALE";

const mc::TypeMetaMatiere& Contrat(const TypeMetaMatiere& AMetaMatiere) {
  return reinterpret_cast<const mc::TypeMetaMatiere&>(AMetaMatiere);
}

Cardinal NumeroDeLibelle(model::shared::TXiMetaMatiere* ATable, const String& ALibelle) {
  return ATable ? ATable->TrouverNumeroDeLibelle(ALibelle, false) : 0;
}

}  // namespace

namespace {

// The rows of the table, in (meta-subject, subject, student) order, that AGarder keeps.
template <class F>
TCardinalDynArray RelationsEleve(F&& AGarder) {
  TCardinalDynArray r;
  auto* t = BaseVlq().RelationsMetaMatiereEleve;
  if (!t) return r;
  auto* index = t->IndexParMetaMatiereParMatiereEtParEleve();
  for (Cardinal rang = 1, n = index->NumeroDuRang(rang); n != 0; n = index->NumeroDuRang(++rang))
    if (const auto* l = t->Lire(n); l && AGarder(*l)) r.push_back(n);
  return r;
}

// The first character of the text in upper case, under the fixed locale.
String PremiereLettreEnMajuscule(const String& ATexte) {
  if (ATexte.empty()) return ATexte;
  const size_t n = ATexte.size() > 1 && (ATexte[0] & 0xFC00) == 0xD800 && (ATexte[1] & 0xFC00) == 0xDC00 ? 2 : 1;
  return String(platform::EnMajuscules(std::u16string_view(ATexte).substr(0, n))) + ATexte.substr(n);
}

}  // namespace

TCardinalDynArray TRelationMetaMatiereEleve::GetTableauRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
    Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve) {
  return RelationsEleve([&](const model::assessment::TypeRelationMetaMatiereEleve& r) {
    return r.NumeroMetaMatiere == ANumeroMetaMatiere && r.NumeroEleve == ANumeroEleve;
  });
}

TCardinalDynArray TRelationMetaMatiereEleve::GetTableauRelationsMetaMatiereEleveDeMatiereEtDEleveNumero(
    Cardinal ANumeroMatiere, Cardinal ANumeroEleve) {
  return RelationsEleve([&](const model::assessment::TypeRelationMetaMatiereEleve& r) {
    return r.NumeroMatiere == ANumeroMatiere && r.NumeroEleve == ANumeroEleve;
  });
}

TCardinalDynArray TRelationMetaMatiereEleve::GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
    Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve, bool AUniquementSiLieeAUnServiceDeLEleve) {
  TCardinalDynArray matieresDesServices;
  if (AUniquementSiLieeAUnServiceDeLEleve) {
    TCardinalDynArray services;
    TService::GetListeDesServicesDeLEleve(ANumeroEleve, services);
    auto* t = BaseVlq().Services;
    for (const Cardinal s : services) matieresDesServices.push_back(t ? t->GetNumeroMatiereMere(s) : 0);
  }
  TCardinalDynArray r;
  auto* t = BaseVlq().RelationsMetaMatiereEleve;
  for (const Cardinal n : GetTableauRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(ANumeroMetaMatiere, ANumeroEleve)) {
    const Cardinal m = t->Get(n).NumeroMatiere;
    if (!AUniquementSiLieeAUnServiceDeLEleve ||
        std::find(matieresDesServices.begin(), matieresDesServices.end(), m) != matieresDesServices.end())
      r.push_back(m);
  }
  return r;
}

Cardinal TRelationMetaMatiereEleve::NumeroMetaMatiereDansRelationEleveEtMatiere(Cardinal ANumeroEleve,
                                                                                Cardinal ANumeroMatiere) {
  const TCardinalDynArray r = GetTableauRelationsMetaMatiereEleveDeMatiereEtDEleveNumero(ANumeroMatiere, ANumeroEleve);
  return r.empty() ? 0 : BaseVlq().RelationsMetaMatiereEleve->Get(r.front()).NumeroMetaMatiere;
}

Cardinal TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(Cardinal ANumeroMetaMatiere,
                                                                                      Cardinal ANumeroEleve,
                                                                                      Cardinal ANumeroMatiere) {
  auto* t = BaseVlq().RelationsMetaMatiereEleve;
  return t ? t->NumeroArticleDeMetaMatiereParMatiereEtParEleve(ANumeroMetaMatiere, ANumeroMatiere, ANumeroEleve) : 0;
}

Cardinal TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(Cardinal A_iBase,
                                                                                      Cardinal ANumeroMetaMatiere,
                                                                                      Cardinal ANumeroEleve,
                                                                                      Cardinal ANumeroMatiere) {
  auto* b = model::queries::TContexteBaseCourante::BaseDeRang(A_iBase);
  auto* t = b ? b->XiRelationMetaMatiereEleve() : nullptr;
  return t ? t->NumeroArticleDeMetaMatiereParMatiereEtParEleve(ANumeroMetaMatiere, ANumeroMatiere, ANumeroEleve) : 0;
}

String TRelationMetaMatiereEleve::StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
    Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve) {
  auto* matieres = BaseVlq().Matieres;
  String r;
  for (const Cardinal m :
       GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(ANumeroMetaMatiere, ANumeroEleve, true)) {
    const auto* l = matieres && m ? matieres->Lire(m) : nullptr;
    if (!l) continue;
    if (!r.empty()) r += u", ";
    r += String(l->Libelle);
  }
  return PremiereLettreEnMajuscule(r);
}

Cardinal TMetaMatiere::GetArticleNumero(const String& ALibelle) { return NumeroDeLibelle(BaseVlq().MetaMatieres, ALibelle); }

Cardinal TMetaMatiere::GetArticleNumero(Cardinal A_iBase, const String& ALibelle) {
  auto* b = model::queries::TContexteBaseCourante::BaseDeRang(A_iBase);
  return b ? NumeroDeLibelle(b->XiMetaMatiere(), ALibelle) : 0;
}

TCardinalDynArray TMetaMatiere::ListeMatieresDeMetaMatiereNumero(Cardinal ANumeroMetaMatiere,
                                                                 bool AAvecRelationMetaMatiereEleve) {
  const TBaseVlq& b = BaseVlq();
  TCardinalDynArray r = b.Matieres ? b.Matieres->NumerosArticlesDeMetaMatiereNumero(ANumeroMetaMatiere)
                                   : TCardinalDynArray{};
  if (AAvecRelationMetaMatiereEleve && b.RelationsMetaMatiereEleve)
    for (const Cardinal n : b.RelationsMetaMatiereEleve->NumerosArticlesDeMetaMatiereNumero(ANumeroMetaMatiere))
      r.push_back(b.RelationsMetaMatiereEleve->Get(n).NumeroMatiere);
  return r;
}

bool TMetaMatiere::EstAffecteeAAuMoinsUneMatiere(Cardinal ANumeroMetaMatiere) {
  auto* m = BaseVlq().Matieres;
  return m && !m->NumerosArticlesDeMetaMatiereNumero(ANumeroMetaMatiere).empty();
}

bool TMetaMatiere::EstNiveauA2LangueRegionale(Cardinal ANumero) {
  const TypeMetaMatiere m = BaseVlq().MetaMatieres->Get(ANumero);
  return model::shared::NomsEgauxSansAccents(String(m.Libelle), kNiveauA2LangueRegionale);
}

Cardinal TMetaMatiere::NumeroArticleNiveauA2LangueRegionale() { return GetArticleNumero(kNiveauA2LangueRegionale); }

bool TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(Cardinal ANumero) {
  static constexpr const char16_t* kLibelles[] = {u"LV1",           u"LV2",
                                                  u"LATIN",         u"GREC",
                                                  u"LANGUE REGIONALE", u"HISTOIRE DES ARTS",
                                                  u"DECOUV. PROFESSION. 3H"};
  auto* t = BaseVlq().MetaMatieres;
  const TypeMetaMatiere* m = t && ANumero ? t->Lire(ANumero) : nullptr;
  if (!m) return false;
  const String libelle = m->Libelle;
  return std::any_of(std::begin(kLibelles), std::end(kLibelles), [&](const char16_t* l) { return libelle == l; });
}

TCardinalDynArray TMetaMatiere::ListeHistoireDesArts() {
  return {GetArticleNumero(u"ARTS PLASTIQUES"), GetArticleNumero(u"HIST-GEO-ED.CIVIQUE"),
          GetArticleNumero(u"HISTOIRE-GEOGRAPHIE")};
}

String TMetaMatiere::StrLibelle(Cardinal ANumero) {
  const TypeMetaMatiere m = BaseVlq().MetaMatieres->Get(ANumero);
  return String(m.Libelle) + u"-" + String(m.LibelleLong);
}

bool ParcourirMetaMatieres(const TRappelParcours& ARappel) { return ParcourirTable(BaseVlq().MetaMatieres, ARappel); }

bool AccederAMetaMatiereDeLibelle(const TypeChaineCourte30& ALibelle) {
  auto* t = BaseVlq().MetaMatieres;
  if (!t) return false;
  TypeMetaMatiere cle{};
  cle.Libelle = ALibelle;
  const Cardinal n = t->IndexParLibelle()->TrouverNumero(cle, 1);
  return n != 0 && t->AccederParNumero(n);
}

String StrLibelleMetaMatiereCourante() {
  auto* t = BaseVlq().MetaMatieres;
  return t ? String(t->ArticleCourant.Libelle) : String();
}

namespace {
String LibelleLong(const TypeMetaMatiere& AMeta, bool AAvecLibelleCourt) {
  const String long_ = AMeta.LibelleLong;
  if (AAvecLibelleCourt && long_ == u"OPTION FACULTATIVE") return long_ + u" " + String(AMeta.Libelle);
  return long_;
}
}  // namespace

String StrLibelleLongMetaMatiereCourante(bool AAvecLibelleCourt) {
  auto* t = BaseVlq().MetaMatieres;
  return t ? LibelleLong(t->ArticleCourant, AAvecLibelleCourt) : String();
}

String StrLibelleLongMetaMatiere(Cardinal ANumero, bool AAvecLibelleCourt) {
  auto* t = BaseVlq().MetaMatieres;
  const TypeMetaMatiere* m = t && ANumero ? t->Lire(ANumero) : nullptr;
  return m ? LibelleLong(*m, AAvecLibelleCourt) : String();
}

bool MetaMatiereEstUtilisee(Cardinal ANumero) {
  const TBaseVlq& b = BaseVlq();
  return TMetaMatiere::EstAffecteeAAuMoinsUneMatiere(ANumero) ||
         (b.Historiques && !b.Historiques->NumerosArticlesDeMetaMatiereNumero(ANumero).empty()) ||
         MetaMatiereEstDansUnExamen(ANumero) ||
         (b.AppreciationsAnnuelles && !b.AppreciationsAnnuelles->NumerosArticlesDeMetaMatiereNumero(ANumero).empty());
}

bool MetaMatiereCouranteEstUtilisee() {
  auto* t = BaseVlq().MetaMatieres;
  return t && t->NumArticleCourant != 0 && MetaMatiereEstUtilisee(t->NumArticleCourant);
}

bool MetaMatiereNonSupprimable(Cardinal ANumero) {
  auto* t = BaseVlq().MetaMatieres;
  return !t || !t->EstSupprimable(ANumero) || MetaMatiereEstUtilisee(ANumero);
}

bool SupprimerMetaMatieresInutilisees() {
  auto* t = BaseVlq().MetaMatieres;
  if (!t) return true;
  TCardinalDynArray inutilisees;
  for (const Cardinal n : t->NumerosArticles())
    if (!MetaMatiereNonSupprimable(n)) inutilisees.push_back(n);
  std::sort(inutilisees.begin(), inutilisees.end(),
            [&](Cardinal a, Cardinal b) { return t->Get(a).Ident < t->Get(b).Ident; });
  return SupprimerTableauMetaMatieres(inutilisees);
}

void AffecterOrdreMetaMatiereCourante() {
  auto* t = BaseVlq().MetaMatieres;
  if (!t || t->NumArticleCourant == 0) return;
  const Cardinal n = t->NumArticleCourant;
  TypeMetaMatiere m = t->Get(n);
  m.Ordre = t->IndexParLibelle()->RangDuNumero(n);
  t->ModifierArticle(n, m);
  t->ArticleCourant = m;
}

bool OrdresMetaMatieresAReprendre() {
  auto* t = BaseVlq().MetaMatieres;
  if (!t) return false;
  objectdb::TIndexXi* index = t->IndexParOrdreEtLibelle();
  bool premier = true;
  Cardinal precedent = 0;
  for (Cardinal rang = 1, n = index->NumeroDuRang(1); n != 0; n = index->NumeroDuRang(++rang)) {
    const Cardinal ordre = t->Get(n).Ordre;
    if ((premier && ordre == 0) || (!premier && ordre == precedent)) return true;
    premier = false;
    precedent = ordre;
  }
  return false;
}

namespace {

struct TCorrectionLibelleLong {
  core::TypeVersion Avant;  // bases below this version get it
  const char16_t* Libelle;
  const char16_t* LibelleLong;
};
const TCorrectionLibelleLong kCorrections[] = {
    {core::TypeVersion(8, 0, 0, 15), u"VIE SCOLAIRE", u"VIE SCOLAIRE"},
    {core::TypeVersion(9, 0, 1, 0), u"B2I", u"B2I"},
    {core::TypeVersion(9, 0, 1, 0), u"NIVEAU A2 EN LANGUE ETRANGERE", u"NIVEAU A2 EN LANGUE"},
    {core::TypeVersion(11, 0, 1, 0), u"NIVEAU A2 EN LANGUE REGIONALE", u"NIVEAU A2 EN LANGUE REGIONALE"},
    {core::TypeVersion(11, 0, 1, 0), u"HISTOIRE DES ARTS", u"HISTOIRE DES ARTS"},
    {core::TypeVersion(11, 0, 1, 0), u"PREVENTION SANTE ENVIRONNEMENT", u"PREVENTION SANTE ENVIRONNEMENT"},
};

bool BaseEnConversion() {
  const objectdb::TNetBase* net = BaseVlq().NetBase;
  return net && net->EnConversion();
}

}  // namespace

bool CorrigerMetaMatieresAuChargement(const core::TypeVersion& AVersion) {
  auto* t = BaseVlq().MetaMatieres;
  if (!t) return true;
  TSauvegardeCurseur garde(t);
  if (BaseEnConversion() && OrdresMetaMatieresAReprendre())
    ParcourirMetaMatieres([] {
      AffecterOrdreMetaMatiereCourante();
      return false;
    });
  for (const TCorrectionLibelleLong& c : kCorrections) {
    if (!AVersion.InferieurA(c.Avant) || !AccederAMetaMatiereDeLibelle(c.Libelle)) continue;
    TypeMetaMatiere m = t->ArticleCourant;
    m.LibelleLong = c.LibelleLong;
    ModifierMetaMatiereCourante(m, true);
  }
  return true;
}

bool AffecterMetaMatiereParCorrespondance(Cardinal ANumeroMatiere, model::shared::TColor ACouleur) {
  const TBaseVlq& b = BaseVlq();
  const model::shared::TypeMatiere* matiere = b.Matieres && ANumeroMatiere ? b.Matieres->Lire(ANumeroMatiere) : nullptr;
  if (!matiere || !b.MetaMatieres) return false;
  TypeChaineCourte30 libelle = matiere->Libelle;
  if (auto* c = b.CorrespondancesMetaMatiere)
    if (const Cardinal n = c->RechercheCorrespondanceDuLibelleMatiere(matiere->Libelle))
      libelle = c->Get(n).LibelleCourtMeta;
  Cardinal meta = NumeroDeLibelle(b.MetaMatieres, libelle);
  if (meta == 0 && !CreerMetaMatiere(libelle, String(), 0, meta)) return false;
  return ModifierCouleurMetaMatiere(meta, ACouleur) && ModifierMetaMatiereDeMatiere(ANumeroMatiere, meta) &&
         SupprimerMetaMatieresInutilisees();
}

bool AffecterMetaMatiereParCorrespondanceMatiereCourante(model::shared::TColor ACouleur) {
  auto* t = BaseVlq().Matieres;
  return t && AffecterMetaMatiereParCorrespondance(t->NumArticleCourant, ACouleur);
}

bool ParcourirMetaMatieresDeLExamenCourant(const TRappelParcours& ARappel) {
  const TBaseVlq& b = BaseVlq();
  auto* examens = b.ExamensScolaires;
  auto* tests = b.RelationsExamenScolaireMetaMatiere;
  if (!examens || !tests || !b.MetaMatieres) return false;
  TSauvegardeCurseur garde(tests);
  TSauvegardeCurseur gardeMetas(b.MetaMatieres);
  for (const Cardinal n : tests->NumerosArticlesDExamenScolaireNumero(examens->NumArticleCourant)) {
    if (!tests->AccederParNumero(n)) continue;
    b.MetaMatieres->AccederParNumero(tests->ArticleCourant.NumeroMetaMatiere);
    if (ARappel()) return true;
  }
  return false;
}

bool MetaMatiereEstDansUnExamen(Cardinal ANumeroMetaMatiere) {
  auto* tests = BaseVlq().RelationsExamenScolaireMetaMatiere;
  return tests && !tests->NumerosArticlesDeMetaMatiereNumero(ANumeroMetaMatiere).empty();
}

bool CreerNiveau(const String& ALibelle) {
  const TBaseVlq& b = BaseVlq();
  if (!b.Niveaux) return false;
  const model::shared::TypeChaineCourte10 libelle = ALibelle;
  return mc::EnveloppeCreation<mc::IServiceNiveau>(
      b.Proxies, *b.Niveaux, [&](mc::IServiceNiveau& s, Cardinal& ACree) { return s.Creer(libelle, ACree); });
}

bool SupprimerNiveau(Cardinal ANumeroNiveau) {
  return mc::EnveloppeBooleenne<mc::IServiceNiveau>(BaseVlq().Proxies,
                                                    [&](mc::IServiceNiveau& s) { return s.Supprimer(ANumeroNiveau); });
}

bool ModifierMetaMatiereDeMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere) {
  return mc::EnveloppeBooleenne<mc::IServiceMatiere>(
      BaseVlq().Proxies, [&](mc::IServiceMatiere& s) { s.ModifierMetaMatiere(ANumeroMatiere, ANumeroMetaMatiere); });
}

bool CreerMetaMatiere(const String& ALibelle, const String& ALibelleLong, Cardinal ANumeroPilierDeCompetence,
                      Cardinal& ANumeroCree) {
  return mc::EnveloppeBooleenne<mc::IServiceMetaMatiere>(BaseVlq().Proxies, [&](mc::IServiceMetaMatiere& s) {
    return s.Creer(ALibelle, ALibelleLong, ANumeroPilierDeCompetence, ANumeroCree);
  });
}

bool ModifierMetaMatiere(Cardinal ANumero, const TypeMetaMatiere& AMetaMatiere, bool AForcerModification) {
  return mc::EnveloppeBooleenne<mc::IServiceMetaMatiere>(BaseVlq().Proxies, [&](mc::IServiceMetaMatiere& s) {
    return s.Modifier(ANumero, Contrat(AMetaMatiere), AForcerModification);
  });
}

bool ModifierMetaMatiereCourante(const TypeMetaMatiere& AMetaMatiere, bool AForcerModification) {
  auto* t = BaseVlq().MetaMatieres;
  return t && mc::EnveloppeCourant<mc::IServiceMetaMatiere>(BaseVlq().Proxies, *t,
                                                            [&](mc::IServiceMetaMatiere& s, Cardinal n) {
                                                              return s.Modifier(n, Contrat(AMetaMatiere),
                                                                                AForcerModification);
                                                            });
}

bool ModifierCouleurMetaMatiere(Cardinal ANumero, model::shared::TColor ACouleur) {
  return mc::EnveloppeBooleenne<mc::IServiceMetaMatiere>(BaseVlq().Proxies, [&](mc::IServiceMetaMatiere& s) {
    return s.ModifierCouleur(ANumero, static_cast<core::Integer>(ACouleur));
  });
}

bool ModifierPilierDeCompetenceMetaMatiere(Cardinal ANumero, Cardinal ANumeroPilier) {
  return mc::EnveloppeBooleenne<mc::IServiceMetaMatiere>(
      BaseVlq().Proxies, [&](mc::IServiceMetaMatiere& s) { return s.ModifierPilierDeCompetence(ANumero, ANumeroPilier); });
}

bool SupprimerTableauMetaMatieres(const TCardinalDynArray& ATableau) {
  return mc::EnveloppeTableau<mc::IServiceMetaMatiere>(
      BaseVlq().Proxies, ATableau,
      [](mc::IServiceMetaMatiere& s, const TCardinalDynArray& t, objectdb::TypeOptionOperationTableau o) {
        return s.SupprimerTableau(t, o);
      });
}

}  // namespace business::assessment
