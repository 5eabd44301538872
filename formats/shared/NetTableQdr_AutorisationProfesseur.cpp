#include "formats/shared/NetTableQdr_AutorisationProfesseur.h"

#include "core/Encodage.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using O = ms::TypeOrigineCreationAutorisationProfesseur;
using P = TypeProduitQuorvel;

// ---- the older layouts ----

O OrigineCreationAutorisationProfesseurDuLibelle(const String& ALibelle) {
  return OrigineDuLibelleAncien<O>(ALibelle,
                                   {{u"Profil 1", O::OCAPr_Pre_Profil1}, {u"Profil 2", O::OCAPr_Pre_Profil2}});
}
namespace autorisation_prof {
O OrigineDuLibelle(const TNetXiQdr&, const String& ALibelle, TRef<core::IErreur>&) {
  return OrigineCreationAutorisationProfesseurDuLibelle(ALibelle);
}
std::vector<core::Byte> AutVadParDefaut(const TNetXiQdr&, Cardinal, TRef<core::IErreur>&) {
  return BlocAutVadParDefaut();
}
Cardinal UnJourSiSaisie(const TNetXiQdr&, bool ASaisie, TRef<core::IErreur>&) { return ASaisie ? 1 : 0; }
}  // namespace autorisation_prof

const std::vector<core::Byte>& BlocAutVadParDefaut() {
  // Two sets of 256 rights, then the values 0 and 1; the timetabling
  // product reads them, this system only stores them.
  static const std::vector<core::Byte> bloc = [] {
    std::vector<core::Byte> r(72);
    core::HexadecimalVersBinaire(
        u"46DB161B00801F38F0C0030002005010C30800FFFFFFFFFFFFFFFFFFFFFFFFFF"
        u"FE000080000000000E00002A0A40100060CB05005C00FFFFFFFFFFFFFFFFFFFF"
        u"0000000001000000",
        r.data(), 72);
    return r;
  }();
  return bloc;
}

namespace {
// What both built-in profiles allow.
void DroitsDesProfils(TypeAutorisationProfesseur& a) {
  auto& b = a.AutBrisquet;
  b.SaisieNotes = b.CreationSousService = b.AccesAssistantSaisie = b.AccesCorrecteurOrthographique = true;
  auto& m = a.AutModeEnseignant;
  m.SaisieNotes = m.CreationSousService = m.AccesAssistantSaisie = m.AccesCorrecteurOrthographique = true;
  m.AutCahierDeTexte.SaisieCahierDeTexte = m.AccesNotesEtDevoirs = m.ModifierFicheService = true;
  auto& c = m.AutCompetence;
  c.SaisirCompetences = c.SaisirPilier1 = c.SaisirNiveauA2 = true;
  c.SaisirPilier3 = c.SaisirPilier4 = c.SaisirPilier5 = c.SaisirPilier6 = c.SaisirPilier7 = true;
  c.SaisirPilierPerso = c.SaisirEvaluations = true;
  a.AutInternet.SaisieNotes = true;
}
}  // namespace

TypeAutorisationProfesseur ProfilInitial(TXiAutorisationProfesseur& ATable, O AOrigine) {
  TypeAutorisationProfesseur a;
  ATable.InitialiserArticle(a);
  a.OrigineCreation = AOrigine;
  // Every right not listed is off, whatever the table's new-row defaults.
  a.AutBrisquet = {};
  a.AutModeEnseignant = {};
  a.AutInternet = {};
  DroitsDesProfils(a);
  auto& b = a.AutBrisquet;
  auto& m = a.AutModeEnseignant;
  if (AOrigine == O::OCAPr_Pre_Profil1) {
    a.Libelle = u"Profil 1";
    m.MasquerAppreciation = a.AutInternet.MasquerAppreciation = true;
    m.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  } else {
    a.Libelle = u"Profil 2";
    b.AutProfPrincipal.SaisieAppGenerale = b.AutProfPrincipal.ImpressionBulletin = true;
    b.AutProfPrincipal.SaisieOrientation = true;
    m.AccesServiceAutreProfs = m.AccesOrientation = m.AccesPhotoEleve = true;
    m.AutAbsence.AccederToutesAbsences = m.AutAbsence.AccederStatistiqueParClasse = true;
    m.AutCahierDeTexte.TailleMaxDocJoint = 0;
    m.AutProfPrincipal.SaisieAppGenerale = m.AutProfPrincipal.ModifPhotoEleve = true;
    m.AutProfPrincipal.ImpressionBulletin = m.AutProfPrincipal.SaisieOrientation = true;
    m.AutNet.AccesActualites = true;
  }
  a.AutVad = BlocAutVadParDefaut();
  return a;
}

void TGestionnaireArticlesInitiauxAutorisationProfesseur::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiAutorisationProfesseur>();
  if (!table) return;
  const auto service = Service<mc::IServiceAutorisationProfesseur>();
  for (O origine : {O::OCAPr_Pre_Profil1, O::OCAPr_Pre_Profil2}) {
    const TypeAutorisationProfesseur profil = ProfilInitial(*table, origine);
    if (table->NumeroArticleDOrigineCreationSaufUtilisateur(origine)) continue;
    Cardinal n = table->NumeroArticleDeLibelle(profil.Libelle);
    if (n == 0 && !AChercherSeulement)
      n = CreerParService(service, [&](auto& s, Cardinal& c) {
        return s.CreerSurModele(CommeArticleContrat<mc::TypeAutorisationProfesseur>(profil), c);
      });
    if (n == 0 || !service) continue;
    AppelProtege([&]() -> Cardinal {
      const TypeAutorisationProfesseur* lu = table->Lire(n);
      if (!lu) return 0;
      TypeAutorisationProfesseur article = *lu;
      article.OrigineCreation = origine;
      core::LeverSiErreur(service->ModifierSurModele(n, CommeArticleContrat<mc::TypeAutorisationProfesseur>(article)));
      return n;
    });
  }
}

QUORVEL_INSTANCIER_AVEC(AutorisationProfesseur, u"AUTORISATIONPROFESSEUR",
                        TGestionnaireArticlesInitiauxAutorisationProfesseur,
                        RegleLue<TNetAutorisationProfesseurVLQAvant10_0_0>(P::Tzq_VELMARE, &VersionAvantDe<10, 0, 0>),
                        RegleLue<TNetAutorisationProfesseurVLQAvant10_0_1>(P::Tzq_VELMARE, &VersionAvantDe<10, 0, 1>),
                        RegleLue<TNetAutorisationProfesseurVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                        RegleLue<TNetAutorisationProfesseurVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>),
                        RegleLue<TNetAutorisationProfesseurZKTAvant17_0_0>(P::Tzq_ZKT, &VersionAvantDe<17, 0, 0>))

}  // namespace formats::shared
