#include "formats/shared/NetTableQdr_Matiere.h"

#include "formats/shared/NetXiQdr_Professeur.h"
#include "model/params/UtilitaireQdr_DefinitionBrevet.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using O = TypeOrigineCreationMetaMatiere;
using P = TypeProduitQuorvel;

// ---- SURMATIERE ----

TRef<core::IErreur> TNetSurMatiere::DeserialiserArticle(const TypeNetSurMatiere& N, TypeSurMatiere& X,
                                                        TypeNetCommande) {
  X.Ident = N.Ident;
  X.Libelle = N.Libelle;
  return {};
}

TRef<core::IErreur> TNetSurMatiere::SerialiserArticle(const TypeSurMatiere& X, TypeNetSurMatiere& N, TypeNetCommande,
                                                      Cardinal) {
  N.Ident = X.Ident;
  N.Libelle = X.Libelle;
  return {};
}

// ---- METAMATIERE ----

TRef<core::IErreur> TNetMetaMatiere::DeserialiserArticle(const TypeNetMetaMatiere& N, TypeMetaMatiere& X,
                                                         TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.OrigineCreation = N.OrigineCreation;
  X.Libelle = N.Libelle;
  X.LibelleLong = N.LibelleLong;
  X.CouleurMeta = N.CouleurMeta;
  X.NumeroPilierDeCompetence = IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiPilierDeCompetence>(),
                                                            N.IdentPilierDeCompetence, false, FXi, erreur);
  return erreur;
}

TRef<core::IErreur> TNetMetaMatiere::SerialiserArticle(const TypeMetaMatiere& X, TypeNetMetaMatiere& N,
                                                       TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.OrigineCreation = X.OrigineCreation;
  N.Libelle = X.Libelle;
  N.LibelleLong = X.LibelleLong;
  N.CouleurMeta = X.CouleurMeta;
  N.IdentPilierDeCompetence = NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiPilierDeCompetence>(),
                                                         X.NumeroPilierDeCompetence, false, FXi, erreur);
  return erreur;
}

// ---- MATIERE ----

bool TNetMatiere::MetaMatiereObligatoire(const TypeMatiere& AXi, TypeNetCommande ACommande) {
  return ACommande != TypeNetCommande::C && !TXiMatiere::EstLArticleVide(AXi);
}

TRef<core::IErreur> TNetMatiere::DeserialiserArticle(const TypeNetMatiere& N, TypeMatiere& X,
                                                     TypeNetCommande ACommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Code = N.Code;
  X.Libelle = N.Libelle;
  X.LibelleLong = N.LibelleLong;
  X.CouleurMatiere = N.CouleurMatiere;
  X.EffectifParGroupe = N.EffectifParGroupe;
  // The empty-row test needs the texts converted first.
  X.NumeroMetaMatiere = IdentEnNumeroDeserialisation(FBaseXi->GetTable<TXiMetaMatiere>(), N.IdentMetaMatiere,
                                                     MetaMatiereObligatoire(X, ACommande), FXi, erreur);
  X.NumeroDiscipline =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiDiscipline>(), N.IdentDiscipline, false, FXi, erreur);
  X.EstSpecialite = BooleenStocke(N.EstSpecialite);
  X.EstLVE = BooleenStocke(N.EstLVE);
  return erreur;
}

TRef<core::IErreur> TNetMatiere::SerialiserArticle(const TypeMatiere& X, TypeNetMatiere& N, TypeNetCommande ACommande,
                                                   Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.Code = X.Code;
  N.Libelle = X.Libelle;
  N.LibelleLong = X.LibelleLong;
  N.CouleurMatiere = X.CouleurMatiere;
  N.EffectifParGroupe = X.EffectifParGroupe;
  N.IdentMetaMatiere = NumeroEnIdentSerialisation(FBaseXi->GetTable<TXiMetaMatiere>(), X.NumeroMetaMatiere,
                                                  MetaMatiereObligatoire(X, ACommande), FXi, erreur);
  N.IdentDiscipline =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiDiscipline>(), X.NumeroDiscipline, false, FXi, erreur);
  N.EstSpecialite = X.EstSpecialite;
  N.EstLVE = X.EstLVE;
  return erreur;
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

// ---- layout rules and registration ----

namespace {
bool Avant11(const core::TypeVersion& v) { return VersionAvant(v, 11, 0, 0); }
bool Avant12(const core::TypeVersion& v) { return VersionAvant(v, 12, 0, 0); }

bool EstBaseBrisquet(TNetBaseQdr& ANetBase) {
  return core::Interroger<INetBaseBrisquet>(static_cast<objectdb::INetBaseDonnees*>(&ANetBase)).Get() != nullptr;
}
}  // namespace

const std::vector<TRegleFormatQdr>& ReglesFormatSurMatiere() {
  static const std::vector<TRegleFormatQdr> regles = {{P::Tzq_VELMARE, &Avant11, u"TNetSurMatiereVLQAvant11_0_0"}};
  return regles;
}

std::vector<TRegleFormatQdr> ReglesFormatMetaMatiere(bool ABrisquet) {
  return {
      {P::Tzq_VELMARE, &Avant11,
       ABrisquet ? u"TNetMetaMatiereBrisquetVLQAvant11_0_0" : u"TNetMetaMatiereVLQAvant11_0_0"},
      {P::Tzq_VELMARE, &Avant12, u"TNetMetaMatiereVLQAvant12_0_0"},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvant(v, 17, 0, 0); },
       u"TNetMetaMatiereZKTAvant17_0_0"},
  };
}

std::vector<TRegleFormatQdr> ReglesFormatMatiere(bool ABrisquet) {
  std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 1, 14); }, u"TNetMatiereZKTAvant1400"},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 14, 0, 99, 0); },
       u"TNetMatiereZKTAvant1500"},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 15, 0, 99, 3); },
       u"TNetMatiereZKTAvant1600"},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 17); }, u"TNetMatiereZKTAvant1700"},
  };
  // A teacher-edition base before 11.0.0 has its own layout, also before 10.0.1.
  if (ABrisquet) regles.push_back({P::Tzq_VELMARE, &Avant11, u"TNetMatiereBrisquetVLQAvant10_0_0"});
  regles.push_back(
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvant(v, 10, 0, 1); }, u"TNetMatiereVLQAvant10_0_1"});
  regles.push_back({P::Tzq_VELMARE, &Avant11, u"TNetMatiereVLQAvant11_0_0"});
  regles.push_back({P::Tzq_VELMARE, &Avant12, u"TNetMatiereVLQAvant1200"});
  return regles;
}

objectdb::TNetXi* InstancierSurMatiere(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiSurMatiere, TNetSurMatiere>(ANetBase, u"SURMATIERE", ReglesFormatSurMatiere());
}

objectdb::TNetXi* InstancierMetaMatiere(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiMetaMatiere, TNetMetaMatiere>(
      ANetBase, u"METAMATIERE", ReglesFormatMetaMatiere(EstBaseBrisquet(ANetBase)));
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxMetaMatiere>(ANetBase.GetBaseXi()));
  return r;
}

objectdb::TNetXi* InstancierMatiere(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiMatiere, TNetMatiere>(ANetBase, u"MATIERE",
                                                                        ReglesFormatMatiere(EstBaseBrisquet(ANetBase)));
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxMatiere>(ANetBase.GetBaseXi()));
  return r;
}

}  // namespace formats::shared
