#include "formats/shared/NetTableQdr_LettreType.h"

#include <iterator>

#include "platform/Collation.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/Horloge.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using CM = ms::TypeCategorieMessage;
using GIM = ms::TypeGenreIndividuMessage;
using OCLT = ms::TypeOrigineCreationLettreType;
using ms::TMethodesEnsembleOptionVisibiliteMessage;
using ms::TypeProduitsMessage;
using P = TypeProduitQuorvel;

namespace {

// The timetabling templates' origin, from their label and recipient.
OCLT OrigineDuLibelleZKT(const String& ALibelle, core::Byte ADestinataire) {
  static const std::pair<const char16_t*, OCLT> kLibelles[] = {
      {u"Lettre de demande de remplacement", OCLT::OCLT_Pre_ProfDemandeDeRemplacement},
      {u"Lettre de remplacement", OCLT::OCLT_Pre_ProfRemplacement},
      {u"Récapitulatif des absences", OCLT::OCLT_Pre_ProfAbsencesProf},
      {u"Certificat de scolarité", OCLT::OCLT_Pre_EleveCertifScoDouble}};
  for (const auto& [libelle, origine] : kLibelles)
    if (ALibelle == libelle) return origine;
  if (ALibelle != u"Convocations aux conseils") return OCLT::OCLT_Utilisateur;
  static constexpr OCLT kConvocations[] = {OCLT::OCLT_Pre_ProfConvocationsConseils,
                                           OCLT::OCLT_Pre_RespConvocationsConseils,
                                           OCLT::OCLT_Pre_EleveConvocationConseils};
  return ADestinataire < std::size(kConvocations) ? kConvocations[ADestinataire] : OCLT::OCLT_Utilisateur;
}

// This product's old templates: the origin of the first built-in label equal
// to theirs, compared as the table's label index compares them (case ignored,
// accents significant), by which the built-in templates are found again.
OCLT OrigineDuLibelleVLQ(const String& ALibelle) {
  for (const TModeleLettreTypeIntegre& m : ModelesLettreTypeIntegres())
    if (platform::ComparerSansCasse(ALibelle, m.Libelle) == 0) return m.Origine;
  return OCLT::OCLT_Utilisateur;
}

Integer ValeurAncienneOptionsVLQ(OCLT AOrigine, core::Byte ACategorie) {
  if (AOrigine == OCLT::OCLT_Pre_RespSiteInternet) return 25;
  if (AOrigine == OCLT::OCLT_Pre_ProfMotDePasse) return 4;
  if (ACategorie <= 9 || ACategorie == 19 || ACategorie == 20) return 45;
  if (ACategorie == 13 || ACategorie == 21) return 34;
  if (ACategorie >= 14 && ACategorie <= 16) return 70;
  if (ACategorie == 18) return 53;
  return 0;
}

// The document ANom of the templates' folder; nothing when the folder or
// the file is missing, or the name would leave the folder.
std::unique_ptr<core::TFluxSerialisable, core::TLibereur> DocumentDuRepertoire(const String& ARepertoire,
                                                                               const String& ANom) {
  if (ARepertoire.empty() || !platform::TPath::Exists(ARepertoire)) return nullptr;
  const auto chemin = platform::CheminSousRacine(platform::VersChemin(ARepertoire), std::u16string_view(ANom));
  std::error_code ec;
  std::string octets;
  if (!chemin || !std::filesystem::is_regular_file(*chemin, ec) || !platform::LireFichier(*chemin, octets))
    return nullptr;
  auto flux = core::Creer<core::TFluxSerialisable>();
  flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux->SetPosition(0);
  return flux;
}

}  // namespace

// ---- the older layouts ----

core::Byte lettre_type::CategorieZKTAvant1500(const TNetXiQdr&, core::Byte AValeur, TRef<core::IErreur>&) {
  return GenreModeleZKTDepuisAvant1500(AValeur);
}

void TerminerLettreTypeZKT(const TBaseXi* ABaseXi, TLettreTypeLue& X) {
  X.NumeroFichierExterne =
      CreerEnregistrementFichierExterneLecture(ABaseXi, u"SansFichier", ms::kGenreFichierLettreType);
  X._OrigineCreation = Ord(OrigineDuLibelleZKT(X.Libelle, X.TypeDestinataire));
  const CM categorie = CategorieDepuisGenreModeleZKT(X.Categorie);
  X._Categorie = Ord(categorie);
  X.IdentLettreTypeSuivante = 0;
  X.DelaiLettreTypeSuivante = 0;
  const GIM destinataire = GenreIndividuDepuisDestinataireZKT(X.TypeDestinataire);
  X._GenreDestinataire = Ord(destinataire);
  X._GenreCible = Ord(destinataire == GIM::GIM_Responsable && categorie != CM::CM_ResponsableSansEleve ? GIM::GIM_Eleve
                                                                                                       : destinataire);
  X.ProduitsUtilisateurs = TypeProduitsMessage{P::Tzq_ZKT};
  X._OptionsVisibilite = OptionsDuDestinataire(destinataire);
  X.FichierPresent = false;
  X.EstExtrait = true;
}

void TerminerLettreTypeVLQ(const TBaseXi* ABaseXi, TLettreTypeLue& X) {
  const OCLT origine = OrigineDuLibelleVLQ(X.Libelle);
  X._OrigineCreation = Ord(origine);
  const TCorrespondanceModeleVLQ c = CorrespondanceModeleVLQ(X.Categorie);
  CM categorie = c.Categorie;
  if (X.Categorie == kModeleCourrierVLQProfesseur)
    categorie = origine == OCLT::OCLT_Pre_ProfMotDePasse ? CM::CM_MotDePasse : CM::CM_Divers;
  X._Categorie = Ord(categorie);
  X._GenreDestinataire = Ord(c.Destinataire);
  X.ProposeeParDefaut = false;
  X.ProduitsUtilisateurs = TypeProduitsMessage{P::Tzq_VELMARE};
  const bool surEleve = (c.Destinataire == GIM::GIM_Responsable && categorie != CM::CM_ResponsableSansEleve) ||
                        (c.Destinataire == GIM::GIM_MaitreDeStage && categorie != CM::CM_MaitreDeStageSansEleve);
  X._GenreCible = Ord(surEleve ? GIM::GIM_Eleve : c.Destinataire);
  X._OptionsVisibilite = OptionsAnciennes(ValeurAncienneOptionsVLQ(origine, X.Categorie));
  X.FichierPresent = false;
  const Cardinal n = X.NumeroFichierExterne;
  ms::TXiFichierExterne* fichiers = ABaseXi ? ABaseXi->GetTable<ms::TXiFichierExterne>() : nullptr;
  if (fichiers && fichiers->Existe(n)) {
    try {
      auto document = DocumentDuRepertoire(fichiers->GetRepertoireRacinePourGenre(ms::kGenreFichierLettreType),
                                           fichiers->NomFichier(n));
      const auto service = GetServiceFichierExterne(ABaseXi);
      if (document && service) X.FichierPresent = service->ModifierEnregistrement(n, document.get());
    } catch (const std::exception&) {
      X.FichierPresent = false;
    }
  }
  X.EstExtrait = true;
}

// ---- built-in templates ----

std::span<const TModeleLettreTypeIntegre> ModelesLettreTypeIntegres() {
  using O = OCLT;
  constexpr GIM R = GIM::GIM_Responsable, E = GIM::GIM_Eleve;
  static const TModeleLettreTypeIntegre kModeles[] = {
      {u"RS_PremierEnvoiAbsence", u"1er envoi-Absence", u"ABS_ENV.COU", O::OCLT_Pre_RespAbsenceEleve1erEnvoi, CM::CM_Absence, R, E, 36},
      {u"RS_PremierRappelAbsence", u"1er rappel-Absence", u"ABS_RAP1.COU", O::OCLT_Pre_RespAbsenceEleve1erRappel, CM::CM_Absence, R, E, 36},
      {u"RS_DeuxiemeRappelAbsence", u"2eme rappel-Absence", u"ABS_RAP2.COU", O::OCLT_Pre_RespAbsenceEleve2emeRappel, CM::CM_Absence, R, E, 36},
      {u"RS_PremierEnvoiRetard", u"1er envoi-Retard", u"RET_ENV.COU", O::OCLT_Pre_RespRetardEleve1erEnvoi, CM::CM_Retard, R, E, 36},
      {u"RS_DevoirSupplementaire", u"Devoir supl", u"DEV_SUP.COU", O::OCLT_Pre_RespPunitionDevoirSup, CM::CM_Devoir, R, E, 36},
      {u"RS_ExclusionCours", u"Exclusion_cours", u"EXC_COUR.COU", O::OCLT_Pre_RespPunitionExclusionCours, CM::CM_Exclusion, R, E, 36},
      {u"RS_Retenue", u"Retenue", u"RETENUE.COU", O::OCLT_Pre_RespPunitionRetenue, CM::CM_Retenue, R, E, 36},
      {u"RS_TIG", u"TIG", u"TIG.COU", O::OCLT_Pre_RespPunitionTIG, CM::CM_TIG, R, E, 36},
      {u"RS_Avertissement", u"Avertissement", u"AVERTIS.COU", O::OCLT_Pre_RespSanctionAvertissement, CM::CM_Sanction, R, E, 36},
      {u"RS_Blame", u"Blâme", u"BLAME.COU", O::OCLT_Pre_RespSanctionBlame, CM::CM_Sanction, R, E, 36},
      {u"RS_ExclusionDefinitive", u"Exclusion définitive", u"EXC_DEF.COU", O::OCLT_Pre_RespSanctionExclusionDefinitive, CM::CM_Sanction, R, E, 36},
      {u"RS_ExclusionTemporaire", u"Exclusion temporaire", u"EXC_TEMP.COU", O::OCLT_Pre_RespSanctionExclusionTemporaire, CM::CM_Sanction, R, E, 36},
      {u"RS_ExclusionInternat", u"Exclusion internat", u"EXC_INT.COU", O::OCLT_Pre_RespSanctionExclusionInternat, CM::CM_Sanction, R, E, 36},
      {u"RS_ExclusionDP", u"Exclusion DP", u"EXC_DP.COU", O::OCLT_Pre_RespSanctionExclusionDP, CM::CM_Sanction, R, E, 36},
      {u"RS_CertifScoSimple", u"Certif_scolarité (1)", u"CERTIF_1.COU", O::OCLT_Pre_RespCertifScoSimple, CM::CM_Divers, R, E, 36},
      {u"RS_CertifScoDouble", u"Certif_scolarité (2)", u"CERTIF_2.COU", O::OCLT_Pre_RespCertifScoDouble, CM::CM_Divers, R, E, 36},
      {u"RS_Decharge", u"Décharge", u"DECHARGE.COU", O::OCLT_Pre_RespDecharge, CM::CM_Divers, R, E, 0},
      {u"RS_ASSR", u"ASSR", u"ASSR.COU", O::OCLT_Pre_RespASSR, CM::CM_Divers, R, E, 0},
      {u"RS_SiteInternet", u"Site internet", u"INTERNET.COU", O::OCLT_Pre_RespSiteInternet, CM::CM_ResponsableSansEleve, R, R, 12},
      {u"RS_VisiteMedicale", u"Visite médicale", u"VISITMED.COU", O::OCLT_Pre_RespVisiteMedicale, CM::CM_Infirmerie, R, E, 0},
      {u"RS_MotDePasse", u"Mot de passe", u"MDP_PROF.COU", O::OCLT_Pre_ProfMotDePasse, CM::CM_MotDePasse, GIM::GIM_Professeur, GIM::GIM_Professeur, 2},
      {u"RS_AbsencesStagiaire", u"Absences stagiaire", u"ABS_MDS.COU", O::OCLT_Pre_MDSAbsencesStagiaire, CM::CM_Absence, GIM::GIM_MaitreDeStage, E, 52},
      {u"RS_ConventionStageCLG", u"Convention stage CLG", u"CONV_CLG.COU", O::OCLT_Pre_MDSConventionStageCLG, CM::CM_Stage, GIM::GIM_MaitreDeStage, E, 20},
      {u"RS_ConventionStageLP", u"Convention stage LP", u"CONV_LYC.COU", O::OCLT_Pre_MDSConventionStageLP, CM::CM_Stage, GIM::GIM_MaitreDeStage, E, 20},
      {u"RS_EspaceAcademie", u"Espace Académie", u"ACADEMIE.COU", O::OCLT_Pre_IPREspaceAcademie, CM::CM_Divers, GIM::GIM_IPR, GIM::GIM_IPR, 41},
  };
  return kModeles;
}

void TGestionnaireArticlesInitiauxLettreType::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiLettreTypeQDR>();
  if (!table) return;
  const auto service = Service<mc::IServiceLettreTypeQdr>();
  const bool creer = !AChercherSeulement && FBaseXi->RangBase() == 0 && service;
  for (const TModeleLettreTypeIntegre& m : ModelesLettreTypeIntegres()) {
    Cardinal n = AppelProtege(
        [&] { return table->NumeroArticleDeLibelleEtGenreDestinataire(m.Libelle, Ord(m.Destinataire)); });
    const auto document = creer ? DocumentDuRepertoire(table->RepertoireRacineLettreType(), m.Fichier) : nullptr;
    if (document && n == 0) {
      n = CreerParService(service, [&](mc::IServiceLettreTypeQdr& s, Cardinal& c) {
        const auto options = TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(m.Options);
        return s.Creer(m.Fichier, document.get(), m.Origine, m.Libelle, m.Categorie, 0, 0,
                       platform::HorlogeCourante().Maintenant(), m.Destinataire, m.Cible, true,
                       TypeProduitsMessage{P::Tzq_VELMARE}, options, c);
      });
    } else if (document) {
      AppelProtege([&]() -> Cardinal {
        const TypeLettreType* ligne = table->Lire(n);
        auto* fichiers = table->TableFichierExterne();
        if (ligne && fichiers && !fichiers->FichierSynchroneBase(ligne->NumeroFichierExterne))
          core::LeverSiErreur(service->ModifierEnregistrementStreamFichier(n, document.get()));
        return n;
      });
    }
    table->AjouterPreExistants(n);
  }
}

// ---- layouts and registration ----

using TFormatsLettreType =
    TFormatsModelesMessages<TXiLettreTypeQDR, TNetLettreTypeQdr, TGestionnaireArticlesInitiauxLettreType,
                            TNetLettreTypeZKTAvant15_0_0, TNetLettreTypeZKTAvant16_0_0, TNetLettreTypeZKTAvant17_0_0,
                            TNetLettreTypeVLQAvant11_0_0, TNetLettreTypeVLQAvant12_0_0>;
TypeClasseNetXi ClasseNetLettreType(P p, const core::TypeVersion& v) { return TFormatsLettreType::Classe(p, v); }
objectdb::TNetXi* InstancierLettreType(TNetBaseQdr& ANetBase) {
  return TFormatsLettreType::Instancier(ANetBase, u"LETTRETYPE");
}

}  // namespace formats::shared
