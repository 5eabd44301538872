#include "formats/shared/NetTableQdr_Matiere.h"

#include <string>
#include <type_traits>

#include "core/InterfacesApplication.h"
#include "core/ProprietesPubliees.h"
#include "formats/shared/NetXiQdr_Professeur.h"
#include "model/params/UtilitaireQdr_DefinitionBrevet.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/InterfacesNetBase.h"
#include "objectdb/XiClientServeur.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using O = TypeOrigineCreationMetaMatiere;
using P = TypeProduitQuorvel;

// ---- MATIERE ----

bool TNetMatiere::MetaMatiereObligatoire(const TypeMatiere& AXi, TypeNetCommande ACommande) {
  return ACommande != TypeNetCommande::C && !TXiMatiere::EstLArticleVide(AXi);
}

bool matiere::MetaMatiereRequise(const TNetXiQdr& ANet, const TypeMatiere& X) {
  return TNetMatiere::MetaMatiereObligatoire(X, static_cast<const TNetMatiere&>(ANet).Commande());
}

// ---- built-in rows ----

// Read from the national-exam definitions, whose subjects come in the
// order of the built-in origins.
const std::array<TMetaMatierePreExistante, 30>& MetaMatieresPreExistantes() {
  static_assert(model::params::kNombreMetaMatieresBrevet == 30);
  static const std::array<TMetaMatierePreExistante, 30> lignes = [] {
    std::array<TMetaMatierePreExistante, 30> r{};
    for (size_t i = 0; i < r.size(); ++i) {
      const auto m = static_cast<model::params::TypeEnumereMetaMatiereBrevet>(i);
      r[i] = {static_cast<O>(i + 1), model::params::LibellesCourtsMetaMatiereBrevet[m],
              model::params::LibellesMetaMatiereBrevet[m], model::params::PiliersMetaMatiereBrevet[m]};
    }
    return r;
  }();
  return lignes;
}

namespace {
// The meta-subjects as the built-in rows' helpers see a list: the table
// keeps no index by origin, and a walk over a few dozen rows is enough.
struct TMetaMatieresInitiales {
  TXiMetaMatiere* FTable;
  Cardinal NumeroArticleDOrigineCreationSaufUtilisateur(O AOrigine) const {
    if (AOrigine == O::OCMM_Utilisateur) return 0;
    for (Cardinal n : *FTable)
      if (FTable->OrigineCreation(n) == AOrigine) return n;
    return 0;
  }
  Cardinal NumeroArticleDeLibelle(const String& ALibelle) const {
    return FTable->TrouverNumeroDeLibelle(ALibelle, false);
  }
  const TypeMetaMatiere* Lire(Cardinal ANumero) const { return FTable->Lire(ANumero); }
  void ModifierCS(Cardinal ANumero, TypeMetaMatiere& AArticle) const { FTable->ModifierCS(ANumero, AArticle); }
};
}  // namespace

void TGestionnaireArticlesInitiauxMetaMatiere::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiMetaMatiere>();
  if (!table) return;
  TMetaMatieresInitiales metas{table};
  auto* piliers = Table<ms::TXiPilierDeCompetence>();
  const auto service = Service<mc::IServiceMetaMatiere>();
  for (const TMetaMatierePreExistante& m : MetaMatieresPreExistantes()) {
    const String libelle = m.Libelle;
    AssurerArticleInitial(&metas, m.Origine, &libelle, AChercherSeulement, true, [&] {
      const Cardinal pilier = piliers ? AppelProtege([&] { return piliers->GetNumeroParCode(m.CodePilier, true); }) : 0;
      return CreerParService(service,
                             [&](auto& s, Cardinal& c) { return s.Creer(libelle, m.LibelleLong, pilier, c); });
    });
  }
}

void TGestionnaireArticlesInitiauxMatiere::GererArticleVide(bool AChercherSeulement) {
  auto* table = Table<TXiMatiere>();
  if (!table) return;
  TypeMatiere vide;
  table->InitialiserArticle(vide);
  Cardinal numero = table->IndexParLibelleEtCode()->TrouverNumero(vide, 2);
  if (numero == 0 && !AChercherSeulement)
    numero = CreerParService(Service<mc::IServiceMatiere>(), [](auto& s, Cardinal& c) {
      s.Creer(String(), String(), 0, kCouleurMatiereVide, false, c, false);
    });
  table->SetNumeroArticleVide(numero);
}

// ---- older layouts ----

O OrigineCreationMetaMatiereAncienne(const String& ALibelle, bool ASupprimable) {
  if (!ASupprimable) return O::OCMM_Utilisateur;
  for (const TMetaMatierePreExistante& m : MetaMatieresPreExistantes())
    if (core::TComparerChaineCourte::ComparerTextes(ALibelle, m.Libelle) == 0) return m.Origine;
  return O::OCMM_Utilisateur;
}

namespace {

// The meta-subject by ident, zero an error when AObligatoire, and the
// modern-language flag it gives.
void LireMetaMatiereDeMatiere(TBaseXi* ABaseXi, const TXiClientServeur_* AXi, Cardinal AIdent, bool AObligatoire,
                              TypeMatiere& X, TRef<core::IErreur>& AErreur) {
  auto* metas = ABaseXi->GetTable<TXiMetaMatiere>();
  X.NumeroMetaMatiere = IdentEnNumeroDeserialisation(metas, AIdent, AObligatoire, AXi, AErreur);
  X.EstLVE = X.NumeroMetaMatiere != 0 && metas->EstLVE(X.NumeroMetaMatiere);
}

// A subject's national code, for the converter of national codes.
void TransmettreCodeSconet(TNetXiQdr& ANetXi, Cardinal AIdent, const String& ACode) {
  if (auto* c = ConvertisseurEnregistre<TConvertisseurMatiereVLQAvantMarvix>(&ANetXi)) c->Ajouter(AIdent, ACode);
}

}  // namespace

void NettoyerApresLectureMatieres(TNetXiQdr& ANetXi, TRef<core::IErreur>& AErreur) {
  ANetXi.TNetXiQdr::FaireApresLectureDonnee(AErreur);
  if (auto* c = ConvertisseurEnregistre<TConvertisseurMatierePasEncoreLueVlqAvant12>(&ANetXi))
    c->NettoyerMatiereSubstitut();
}

Cardinal matiere::DisciplineZKTAncienne(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur) {
  auto* disciplines = ANet.BaseXi()->GetTable<ms::TXiDiscipline>();
  const Cardinal discipline = IdentEnNumeroDeserialisation(disciplines, AIdent, true, ANet.Xi(), AErreur);
  return discipline != 0 && discipline == disciplines->NumeroAncienArticleVideZKT() ? 0 : discipline;
}

void matiere::MetaMatiereZKT(const TNetXiQdr& ANet, Cardinal AIdent, TypeMatiere& X, TRef<core::IErreur>& AErreur) {
  LireMetaMatiereDeMatiere(ANet.BaseXi(), ANet.Xi(), AIdent, false, X, AErreur);
}

void TerminerMatiereVLQ(TNetXiQdr& ANetXi, TMatiereVLQLue& X, bool AAvant11, TypeNetCommande ACommande,
                        TRef<core::IErreur>& AErreur) {
  const bool obligatoire =
      AAvant11 ? !TXiMatiere::EstLArticleVide(X) : TNetMatiere::MetaMatiereObligatoire(X, ACommande);
  LireMetaMatiereDeMatiere(ANetXi.BaseXi(), ANetXi.Xi(), X.IdentMetaMatiere, obligatoire, X, AErreur);
  TransmettreCodeSconet(ANetXi, X.Ident, X.CodeSconet);
}

// ---- converter of national subject codes ----

TConvertisseurMatiereVLQAvantMarvix::TConvertisseurMatiereVLQAvantMarvix(TBaseXi* ABaseXi)
    : core::TObjetInterfacable(false), FBaseXiQDR(ABaseXi) {}

bool TConvertisseurMatiereVLQAvantMarvix::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<core::IConvertisseurPostLecture>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TConvertisseurMatiereVLQAvantMarvix::Ajouter(Cardinal AIdent, const String& ACode) {
  if (!ACode.empty()) FDictionnaire[AIdent] = ACode;
}

String TConvertisseurMatiereVLQAvantMarvix::GetCode(Cardinal AIdent) const {
  const auto it = FDictionnaire.find(AIdent);
  return it == FDictionnaire.end() ? String() : it->second;
}

String CodeCandidatMatiereGEP(const String& ACode, int ARang) {
  if (ARang == 0) return ACode.substr(0, 6);
  const std::string chiffres = std::to_string(ARang - 1);
  return ACode.substr(0, 4) + String(chiffres.begin(), chiffres.end());
}

bool TConvertisseurMatiereVLQAvantMarvix::Lier(Cardinal ANumeroMatiere, const String& ACodeSconet,
                                               Cardinal AEtablissement) {
  auto* geps = FBaseXiQDR->GetTable<ms::TXiMatiereGEP>();
  const TypeMatiere* matiere = FBaseXiQDR->GetTable<TXiMatiere>()->Lire(ANumeroMatiere);
  if (!geps || !matiere) throw std::runtime_error("matières importées absentes");
  Cardinal gep = geps->NumeroArticleDEtablissementBaseEtMatricule(AEtablissement, core::TypeChaineCourte6(ACodeSconet));
  String code;
  if (gep != 0) {
    code = geps->Lire(gep)->Code.VersChaine();
  } else {
    // Made one at a time: the first is nearly always free.
    bool libre = false;
    for (int rang = 0; rang < kNombreCodesCandidatsMatiereGEP && !libre; ++rang) {
      code = CodeCandidatMatiereGEP(matiere->Code, rang);
      libre = geps->NumeroArticleDEtablissementBaseEtCode(AEtablissement, core::TypeChaineCourte6(code)) == 0;
    }
    if (!libre) return false;
    ms::TypeMatiereGEP modele;
    geps->InitialiserArticle(modele);
    modele.Matricule = ACodeSconet;
    modele.Code = code;
    modele.Libelle = matiere->Libelle;
    modele.NumeroEtablissementBase = AEtablissement;
    const auto service = ServiceRecense<mc::IServiceMatiereGEP>(FBaseXiQDR);
    if (!service) throw std::runtime_error("service des matières importées absent");
    service->CreerSurModele(CommeArticleContrat<mc::TypeMatiereGEP>(modele), gep);
  }
  const auto relations = ServiceRecense<mc::IServiceRelationMatiereMatiereGEP>(FBaseXiQDR);
  if (!relations) throw std::runtime_error("service des relations aux matières importées absent");
  Cardinal relation = 0;
  relations->Creer(ANumeroMatiere, gep, code, ACodeSconet, relation);
  return true;
}

void TConvertisseurMatiereVLQAvantMarvix::TraiterPostLecture() {
  auto* matieres = FBaseXiQDR ? FBaseXiQDR->GetTable<TXiMatiere>() : nullptr;
  auto* etablissements = FBaseXiQDR ? FBaseXiQDR->GetTable<ms::TXiEtablissementBase>() : nullptr;
  if (!matieres || !etablissements || FDictionnaire.empty()) return;
  const Cardinal principal = etablissements->NumeroPrincipal();
  for (Cardinal n : matieres->NumerosArticles()) {
    const TypeMatiere* matiere = matieres->Lire(n);
    if (!matiere) continue;
    const String code = GetCode(matiere->Ident);
    if (code.empty()) continue;
    const TRef<objectdb::ITransactionBase> transaction = FBaseXiQDR->CreerTransaction(false);
    try {
      const bool lie = Lier(n, code, principal);
      if (transaction) lie ? transaction->Commit() : transaction->Rollback();
    } catch (...) {
      if (transaction) transaction->Rollback();
      core::JournaliserExceptionIgnoree(u"Base", u"MATIERE : matière non liée à sa matière importée");
    }
  }
}

// ---- converter of subjects not yet read ----

TConvertisseurMatierePasEncoreLueVlqAvant12::TConvertisseurMatierePasEncoreLueVlqAvant12(TBaseXi* ABaseXi,
                                                                                         bool AEstBaseBrisquet)
    : FBaseXiQDR(ABaseXi), FEstBaseBrisquet(AEstBaseBrisquet) {
  if (auto* professeurs = ABaseXi ? ABaseXi->GetTable<ms::TXiProfesseur>() : nullptr)
    professeurs->SetAutoriserTousReferencementsNuls(true);
}

void TConvertisseurMatierePasEncoreLueVlqAvant12::NettoyerMatiereSubstitut() {
  auto* professeurs = FBaseXiQDR ? FBaseXiQDR->GetTable<ms::TXiProfesseur>() : nullptr;
  auto* matieres = FBaseXiQDR ? FBaseXiQDR->GetTable<TXiMatiere>() : nullptr;
  if (!professeurs || !matieres) return;
  const Cardinal vide = matieres->NumeroArticleVide();
  for (Cardinal n : professeurs->NumerosArticles()) {
    const ms::TypeProfesseur* lu = professeurs->Lire(n);
    if (!lu) continue;
    ms::TypeProfesseur professeur = *lu;
    professeur.NumeroMatierePref = vide;
    try {
      professeurs->ModifierCS(n, professeur);
    } catch (const std::exception&) {
      core::JournaliserExceptionIgnoree(u"Base", u"PROFESSEUR : matière préférée non remplacée");
    }
  }
  if (FEstBaseBrisquet) return;
  // Refused again even when a teacher keeps a reference the cleaning could
  // not mend: that row stays as read, and is journalled.
  for (const Cardinal n : professeurs->InterdireReferencementsNuls())
    core::AjouterEvenementJournaux(u"Base", u"Avertissement", 1,
                                   core::FormaterMessage(u"PROFESSEUR : article %d", {static_cast<core::Int64>(n)}),
                                   u"PROFESSEUR : référence invalide après la lecture des matières");
}

void EnregistrerConvertisseurMatierePasEncoreLue(objectdb::TNetXi* ANetXi, bool AEstBaseBrisquet) {
  auto* table = dynamic_cast<TNetXiCommunProduits*>(ANetXi);
  // Not a post-reading converter: kept for its lookup by name only.
  AjouterTranslateurUnique(
      ANetXi, TConvertisseurMatierePasEncoreLueVlqAvant12::kNom,
      table && table->ProduitLu() == P::Tzq_VELMARE && VersionAvant(table->VersionBase(), 12, 0, 0),
      [&] { return core::Creer<TConvertisseurMatierePasEncoreLueVlqAvant12>(table->BaseXi(), AEstBaseBrisquet); });
}

// ---- layout rules and registration ----

namespace {

bool EstBaseBrisquet(TNetBaseQdr& ANetBase) {
  return core::Interroger<INetBaseBrisquet>(static_cast<objectdb::INetBaseDonnees*>(&ANetBase)).Get() != nullptr;
}
}  // namespace

QUORVEL_INSTANCIER(SurMatiere, u"SURMATIERE",
                   RegleLue<TNetSurMatiereVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))

// A base of the single-teacher edition (ANetBase, the registered base) has
// its own layout before 11.0.0.
QUORVEL_INSTANCIER_AVEC(MetaMatiere, u"METAMATIERE", TGestionnaireArticlesInitiauxMetaMatiere,
                        EstBaseBrisquet(ANetBase)
                            ? RegleLue<TNetMetaMatiereBrisquetVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)
                            : RegleLue<TNetMetaMatiereVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                        RegleLue<TNetMetaMatiereVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>),
                        RegleLue<TNetMetaMatiereZKTAvant17_0_0>(P::Tzq_ZKT, &VersionAvantDe<17, 0, 0>))

// The layout rules, first that holds wins.
objectdb::TNetXi* InstancierMatiere(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierAvecGestionnaire<TXiMatiere, TNetMatiere, TGestionnaireArticlesInitiauxMatiere>(
      ANetBase, u"MATIERE",
      {
          RegleLue<TNetMatiereZKTAvant1400>(P::Tzq_ZKT, &VersionAvantSurDe<1, 14>),
          RegleLue<TNetMatiereZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
          RegleLue<TNetMatiereZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 15, 0, 99, 3>),
          RegleLue<TNetMatiereZKTAvant1700>(P::Tzq_ZKT, &VersionAvantSurDe<4, 17>),
          // A teacher-edition base before 11.0.0 has its own layout, also before 10.0.1.
          EstBaseBrisquet(ANetBase)
              ? RegleLue<TNetMatiereBrisquetVLQAvant10_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)
              : RegleLue<TNetMatiereVLQAvant10_0_1>(P::Tzq_VELMARE, &VersionAvantDe<10, 0, 1>),
          RegleLue<TNetMatiereVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
          RegleLue<TNetMatiereVLQAvant1200>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>),
      });
  AjouterTranslateurUnique(r, TConvertisseurMatiereVLQAvantMarvix::kNom,
                           ANetBase.GetProduitLu() == P::Tzq_VELMARE && VersionAvantDe<12, 0, 0>(ANetBase.GetVersion()),
                           [&] { return core::Creer<TConvertisseurMatiereVLQAvantMarvix>(ANetBase.GetBaseXi()); });
  return r;
}

}  // namespace formats::shared
