#include "services/product/ImplServiceVlq_Eleve.h"

#include <algorithm>

#include "business/people/VlqAbsenceEleve.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/ExceptionsRTL.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_TelephoneEleve.h"
#include "model/assessment/Type_GenreHistorique.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Photo.h"
#include "model/queries/Requetes_VlqSconet.h"
#include "model/queries/Type_GenreRessourcePhoto.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/Type_InternetPublic.h"
#include "platform/Collation.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_Historique.h"
#include "services/product/ResultatBaseVlq.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace as = model::assessment;
namespace sh = model::shared;
using as::TypeEleve;
using as::TypeGenreAnnee;
using as::TypeEtatAttestation;
using shared::Enumere;
using shared::LeverSiErreur;
using TRepas = as::TypeRepasEleve;

namespace {

constexpr Cardinal kIdentSconetNonAttribue = 0xFFFFFFFF;
constexpr Cardinal kDernierJour = 6;
constexpr TypeGenreAnnee kEncours = TypeGenreAnnee::IA_Encours;
constexpr TypeGenreAnnee kPrecedente = TypeGenreAnnee::IA_Precedente;
// The meta-subjects an exam change never gives a student.
constexpr char16_t kNiveauA2[] = u"NIVEAU A2 EN LANGUE";
constexpr char16_t kB2I[] = u"B2I";

// A lookup whose table does not hold its student yet: it finds nothing, so
// the step calls nothing (the cascade over an empty array is no call).
core::TCardinalDynArray SansChampEleve() { return {}; }

template <class T, class F>
core::TCardinalDynArray LignesOu(objectdb::TXiClientServeur<T>& ATable, F&& APredicat) {
  core::TCardinalDynArray r;
  for (const Cardinal n : ATable.NumerosArticles())
    if (APredicat(*ATable.Lire(n))) r.push_back(n);
  return r;
}

String Coupe25(const String& ATexte) { return sh::TypeChaineCourte25(sh::Rogner(ATexte)).TexteSansControle(); }

// A stored name and a searched one (trimmed, cut to 25) are the same name,
// case and accents ignored. Printable ASCII on both sides is compared
// without the collator: there, ignoring case and accents is ignoring case.
bool MemeNom(const String& AStocke, const String& ACherche) {
  core::StringView a = AStocke;
  while (!a.empty() && a.front() == u' ') a.remove_prefix(1);
  while (!a.empty() && a.back() == u' ') a.remove_suffix(1);
  a = a.substr(0, 25);
  const auto ascii = [](core::StringView x) {
    return std::all_of(x.begin(), x.end(), [](char16_t c) { return c >= 0x20 && c < 0x7F; });
  };
  if (!ascii(a) || !ascii(ACherche)) return business::people::LibellesEgaux(a, ACherche);
  const auto bas = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  return a.size() == ACherche.size() &&
         std::equal(a.begin(), a.end(), ACherche.begin(), [&](char16_t x, char16_t y) { return bas(x) == bas(y); });
}

// The digits of the number before the first hyphen.
Cardinal EntierGEP(const String& ATexte) {
  const bool valide = !ATexte.empty() && ATexte.size() <= 10 &&
                      std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  uint64_t v = 0;
  for (const char16_t c : ATexte) v = v * 10 + static_cast<uint64_t>(c - u'0');
  if (!valide || v > 0xFFFFFFFFull)
    throw core::EConvertError("'" + platform::U8(ATexte) + "' n'est pas une valeur entière correcte");
  return static_cast<Cardinal>(v);
}

}  // namespace

// --- the shapes

template <class F>
TRef<core::IResultat> TServiceEleve::Ecrire(Cardinal ANumeroEleve, F&& AChanger) {
  auto& t = Table();
  TypeEleve e = t.Get(ANumeroEleve);
  if constexpr (std::is_same_v<std::invoke_result_t<F&, TypeEleve&>, bool>) {
    if (!AChanger(e)) return {};
  } else {
    AChanger(e);
  }
  t.ModifierCS(ANumeroEleve, e);
  return {};
}

template <class F>
TRef<core::IResultat> TServiceEleve::EcrireModifiable(Cardinal ANumeroEleve, F&& AChanger) {
  VerifierModifiable(Table(), ANumeroEleve);
  return Ecrire(ANumeroEleve, std::forward<F>(AChanger));
}

template <class F>
TRef<core::IResultat> TServiceEleve::Tableau(const TNumeros& ATableauEleves, TOption AOption, F&& AUnitaire) {
  return shared::ModifierTableau(Table(), ATableauEleves, AOption, std::forward<F>(AUnitaire));
}

// An array operation whose elements record only what their body hands to
// ARetenir (and the exceptions): an element with nothing to do counts
// neither as a success nor as a failure.
template <class F>
[[nodiscard]] TRef<core::IResultat> TableauSansSucces(objectdb::TXiClientServeur_& ATable, const core::TCardinalDynArray& ANumeros,
                                                      objectdb::TypeOptionOperationTableau AOption, F&& ACorps) {
  auto partiel = shared::NouveauResultatTableau(shared::TypeResultatTableau::Modification, &ATable);
  const core::TCardinalDynArray numeros = ANumeros;
  for (const Cardinal n : numeros) {
    try {
      ACorps(n, [&](const TRef<core::IResultat>& r) { partiel->TraiterResultat(r, n, AOption); });
    } catch (const core::EResultat& e) {
      partiel->TraiterException(e, n, AOption);
    } catch (const std::exception& e) {
      partiel->TraiterException(e, n, AOption);
    }
  }
  return partiel->ResultatFinal(AOption);
}

#define QUORVEL_ELEVE(Operation, Type, Corps)                                      \
  TRef<core::IResultat> TServiceEleve::Operation(Cardinal ANumeroEleve, Type v) { \
    return Ecrire(ANumeroEleve, [&](TypeEleve& e) { Corps; });                    \
  }
#define QUORVEL_ELEVE_REFERENCE(Operation, Type, TableReferencee, Corps)            \
  TRef<core::IResultat> TServiceEleve::Operation(Cardinal ANumeroEleve, Type v) {  \
    BaseVlq(FBaseXiVlq).TableReferencee()->VerifierReference(v, true);            \
    return Ecrire(ANumeroEleve, [&](TypeEleve& e) { Corps; });                     \
  }
#define QUORVEL_ELEVE_MODIFIABLE(Operation, Type, Corps)                            \
  TRef<core::IResultat> TServiceEleve::Operation(Cardinal ANumeroEleve, Type v) {  \
    return EcrireModifiable(ANumeroEleve, [&](TypeEleve& e) { Corps; });           \
  }
#define QUORVEL_ELEVE_TABLEAU(Operation, Type)                                                                   \
  TRef<core::IResultat> TServiceEleve::Operation##Tableau(const TNumeros& ATableauEleves, Type v, TOption AOption) { \
    return Tableau(ATableauEleves, AOption, [&](Cardinal n) { return Operation(n, v); });                         \
  }

// --- the row setters

QUORVEL_ELEVE_REFERENCE(ModifierDossierMedical, Cardinal, XiDossierMedical, e.NumeroDossierMedical = v)
QUORVEL_ELEVE_REFERENCE(ModifierProvenance, Cardinal, XiProvenance, e.NumeroProvenance = v)
QUORVEL_ELEVE_TABLEAU(ModifierProvenance, Cardinal)
QUORVEL_ELEVE(ModifierMotifDeSortie, Cardinal, e.NumeroMotifDeSortie = v)
QUORVEL_ELEVE_TABLEAU(ModifierMotifDeSortie, Cardinal)
QUORVEL_ELEVE(ModifierNumeroRNE, const String&, e.NumeroRNE = v)
QUORVEL_ELEVE(ModifierIdentSconet, Cardinal, e.IdentSconet = v)
QUORVEL_ELEVE(ModifierAdhesionTransport, bool, e.AdhesionTransport = v)
QUORVEL_ELEVE_TABLEAU(ModifierAdhesionTransport, bool)
QUORVEL_ELEVE(ModifierSexe, bool, e.InfoNaissance.Sexe = v)
QUORVEL_ELEVE_TABLEAU(ModifierSexe, bool)
QUORVEL_ELEVE(ModifierPrenom2, const String&, e.Prenom2 = sh::Rogner(v))
QUORVEL_ELEVE(ModifierPrenom3, const String&, e.Prenom3 = sh::Rogner(v))
QUORVEL_ELEVE_REFERENCE(ModifierLieuNaissance, Cardinal, XiLieu, e.InfoNaissance.NumeroLieu = v)
QUORVEL_ELEVE_TABLEAU(ModifierLieuNaissance, Cardinal)
QUORVEL_ELEVE_REFERENCE(ModifierNationalite, Cardinal, XiPays, e.InfoNaissance.NumeroPaysNat = v)
QUORVEL_ELEVE_TABLEAU(ModifierNationalite, Cardinal)
QUORVEL_ELEVE(ModifierNumeroNational, const String&, e.NumeroNational = v)
// Whatever year the caller means, the current one's.
QUORVEL_ELEVE(ModifierRedoublantStatut, bool, e.InfoAnnees[kEncours].Redoublant = v)
QUORVEL_ELEVE_TABLEAU(ModifierRedoublantStatut, bool)
QUORVEL_ELEVE(ModifierAdresse1, const String&, e.Adresse1 = v)
QUORVEL_ELEVE(ModifierAdresse2, const String&, e.Adresse2 = v)
QUORVEL_ELEVE(ModifierAdresse3, const String&, e.Adresse3 = v)
QUORVEL_ELEVE(ModifierAdresse4, const String&, e.Adresse4 = v)
QUORVEL_ELEVE(ModifierCodePostal, const String&, e.CodePostal = v)
QUORVEL_ELEVE(ModifierVille, const String&, e.Ville = v)
QUORVEL_ELEVE_REFERENCE(ModifierPays, Cardinal, XiPays, e.NumeroPays = v)
QUORVEL_ELEVE_TABLEAU(ModifierPays, Cardinal)
QUORVEL_ELEVE(ModifierEmail, const String&, e.Email = v)
QUORVEL_ELEVE(ModifierTelephonePortable, const String&, e.TelephonePortable.Numero = v)
QUORVEL_ELEVE(ModifierIndicatifTelephonique, const String&, e.TelephonePortable.Indicatif = v)
QUORVEL_ELEVE(ModifierSMSAutorise, bool, e.SMSAutorise = v)
QUORVEL_ELEVE_TABLEAU(ModifierSMSAutorise, bool)
QUORVEL_ELEVE(ModifierEmailAutorise, bool, e.EmailAutorise = v)
QUORVEL_ELEVE_TABLEAU(ModifierEmailAutorise, bool)
// Written only for a student who takes an exam.
TRef<core::IResultat> TServiceEleve::ModifierOptionHistoireDesArts(Cardinal ANumeroEleve, bool v) {
  return EcrireModifiable(ANumeroEleve, [&](TypeEleve& e) {
    if (e.NumeroExamenScolaire == 0) return false;
    e.OptionHistoireDesArts = v;
    return true;
  });
}
QUORVEL_ELEVE_TABLEAU(ModifierOptionHistoireDesArts, bool)
QUORVEL_ELEVE_REFERENCE(ModifierDernierEtablissement, Cardinal, XiEtablissement, e.DernierEtablissement = v)
QUORVEL_ELEVE_TABLEAU(ModifierDernierEtablissement, Cardinal)
QUORVEL_ELEVE(ModifierDateEntreeEtablissement, TDateTime, e.DateEntreeEtablissement = v)
QUORVEL_ELEVE_TABLEAU(ModifierDateEntreeEtablissement, TDateTime)
TRef<core::IResultat> TServiceEleve::ModifierRegimeTableau(const TNumeros& ATableauEleves, Cardinal v, TOption AOption) {
  return Tableau(ATableauEleves, AOption, [&](Cardinal n) { return ModifierRegimeEleve(n, v); });
}
QUORVEL_ELEVE_TABLEAU(ModifierOptionLangueRegionaleA2, bool)
QUORVEL_ELEVE_TABLEAU(ModifierAvisBrevet, mc::TypeAvisBrevet)
QUORVEL_ELEVE(ModifierAppel, bool, e.Appel = v)
QUORVEL_ELEVE_TABLEAU(ModifierAppel, bool)
QUORVEL_ELEVE_TABLEAU(ModifierNiveauASSR, mc::TypeNiveauASSR)
QUORVEL_ELEVE_TABLEAU(ModifierExamenScolaire, Cardinal)
TRef<core::IResultat> TServiceEleve::ModifierMEFAnneePrecedente(Cardinal ANumeroEleve, Cardinal v) {
  BaseVlq(FBaseXiVlq).XiMEF()->VerifierReference(v, true);
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) {
    if (e.InfoAnnees[kPrecedente].NumeroMEF == v) return false;
    e.InfoAnnees[kPrecedente].NumeroMEF = v;
    return true;
  });
}
QUORVEL_ELEVE_TABLEAU(ModifierMEFAnneePrecedente, Cardinal)
QUORVEL_ELEVE(ModifierClasseAnneePrecedente, const String&, e.ClasseAnneePrecedente = v)
QUORVEL_ELEVE_TABLEAU(ModifierClasseAnneePrecedente, const String&)
TRef<core::IResultat> TServiceEleve::ModifierEtablissementAnneePrecedente(Cardinal ANumeroEleve, Cardinal v) {
  BaseVlq(FBaseXiVlq).XiEtablissement()->VerifierReference(v, true);
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) {
    if (e.InfoAnnees[kPrecedente].NumeroEtablissement == v) return false;
    e.InfoAnnees[kPrecedente].NumeroEtablissement = v;
    return true;
  });
}
QUORVEL_ELEVE_TABLEAU(ModifierEtablissementAnneePrecedente, Cardinal)

// An attestation not delivered loses its date in the same write.
#define QUORVEL_ATTESTATION(Etat, Date)                                                          \
  QUORVEL_ELEVE_MODIFIABLE(Modifier##Etat, mc::TypeEtatAttestation, {                            \
    e.Etat = Enumere<TypeEtatAttestation>(v);                                                    \
    if (e.Etat != TypeEtatAttestation::ATT_Delivree) e.Date = 0;                                 \
  })                                                                                             \
  QUORVEL_ELEVE_TABLEAU(Modifier##Etat, mc::TypeEtatAttestation)                                 \
  QUORVEL_ELEVE_MODIFIABLE(Modifier##Date, TDateTime, e.Date = v)                                \
  QUORVEL_ELEVE_TABLEAU(Modifier##Date, TDateTime)
QUORVEL_ATTESTATION(ASSR1, DateASSR1)
QUORVEL_ATTESTATION(ASSR2, DateASSR2)
QUORVEL_ATTESTATION(PSC1, DatePSC1)

TRef<core::IResultat> TServiceEleve::ModifierNiveauASSR(Cardinal ANumeroEleve, mc::TypeNiveauASSR ANiveauASSR) {
  // ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous: the bits of the two levels delivered.
  const auto niveaux = static_cast<uint8_t>(ANiveauASSR);
  const auto etat = [](bool ADelivree) {
    return ADelivree ? TypeEtatAttestation::ATT_Delivree : TypeEtatAttestation::ATT_NonRempli;
  };
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) {
    e.ASSR1 = etat((niveaux & 1) != 0);
    e.ASSR2 = etat((niveaux & 2) != 0);
  });
}

TRef<core::IResultat> TServiceEleve::ModifierStatut(Cardinal ANumeroEleve, mc::TypeGenreAnnee AGenreAnnee,
                                                    Cardinal ANumeroStatut) {
  BaseVlq(FBaseXiVlq).XiStatutEleve()->VerifierReference(ANumeroStatut, true);
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) {
    e.InfoAnnees[Enumere<TypeGenreAnnee>(AGenreAnnee)].NumeroStatutEleve = ANumeroStatut;
  });
}
TRef<core::IResultat> TServiceEleve::ModifierStatutTableau(const TNumeros& ATableauEleves,
                                                           mc::TypeGenreAnnee AGenreAnnee, Cardinal ANumeroStatut,
                                                           TOption AOption) {
  return Tableau(ATableauEleves, AOption, [&](Cardinal n) { return ModifierStatut(n, AGenreAnnee, ANumeroStatut); });
}
TRef<core::IResultat> TServiceEleve::ModifierDateDebutScolarite(Cardinal ANumeroEleve, TDateTime ADate,
                                                                mc::TypeGenreAnnee AGenreAnnee) {
  return Ecrire(ANumeroEleve,
                [&](TypeEleve& e) { e.InfoAnnees[Enumere<TypeGenreAnnee>(AGenreAnnee)].DateDebutScolarite = ADate; });
}
TRef<core::IResultat> TServiceEleve::ModifierDateFinScolarite(Cardinal ANumeroEleve, TDateTime ADate,
                                                              mc::TypeGenreAnnee AGenreAnnee) {
  return Ecrire(ANumeroEleve,
                [&](TypeEleve& e) { e.InfoAnnees[Enumere<TypeGenreAnnee>(AGenreAnnee)].DateFinScolarite = ADate; });
}
// No reference check of its own: the table's applies.
TRef<core::IResultat> TServiceEleve::ModifierMEFPourLAnnee(Cardinal ANumeroEleve, Cardinal ANumeroMEF,
                                                           mc::TypeGenreAnnee AAnnee) {
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) {
    auto& annee = e.InfoAnnees[Enumere<TypeGenreAnnee>(AAnnee)];
    if (annee.NumeroMEF == ANumeroMEF) return false;
    annee.NumeroMEF = ANumeroMEF;
    return true;
  });
}
TRef<core::IResultat> TServiceEleve::ModifierMEFPourLAnneeTableau(const TNumeros& ATableauEleves, Cardinal ANumeroMEF,
                                                                  mc::TypeGenreAnnee AAnnee, TOption AOption) {
  return Tableau(ATableauEleves, AOption, [&](Cardinal n) { return ModifierMEFPourLAnnee(n, ANumeroMEF, AAnnee); });
}

// Days run from 0 to 6: a larger day is refused before anything is read.
TRef<core::IResultat> TServiceEleve::ModifierRegimeQuotidien(Cardinal ANumeroEleve,
                                                             const mc::TypeRepasEleve& ARegimeQuotidien,
                                                             Cardinal ANumeroJour) {
  if (ANumeroJour > kDernierJour)
    throw core::EResultat(u"Jour " + platform::U16(std::to_string(ANumeroJour)) +
                          u" hors de la semaine : les jours vont de 0 à 6");
  const TRepas repas = LigneDe<TRepas>(ARegimeQuotidien);
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) { e.RegimeHebdomadaire[ANumeroJour] = repas; });
}
TRef<core::IResultat> TServiceEleve::ModifierRegimeQuotidienTableau(const TNumeros& ATableauEleves,
                                                                    const mc::TypeRepasEleve& ARegimeQuotidien,
                                                                    Cardinal ANumeroJour, TOption AOption) {
  return Tableau(ATableauEleves, AOption,
                 [&](Cardinal n) { return ModifierRegimeQuotidien(n, ARegimeQuotidien, ANumeroJour); });
}

TRef<core::IResultat> TServiceEleve::ModifierRegimeHebdomadaire(Cardinal ANumeroEleve,
                                                                const mc::TypeRepasEleve& ARegimeQuotidien) {
  const TRepas repas = LigneDe<TRepas>(ARegimeQuotidien);
  const auto* grille = BaseVlq(FBaseXiVlq).ParametresGrille();
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) {
    for (size_t d = 0; d <= kDernierJour; ++d)
      e.RegimeHebdomadaire[d] = grille && grille->JoursOuvres()[d] ? repas : TRepas{};
  });
}

TRef<core::IResultat> TServiceEleve::ModifierRegimeEleve(Cardinal ANumeroEleve, Cardinal ANumeroRegimeEleve) {
  auto& regimes = *BaseVlq(FBaseXiVlq).XiRegimeEleve();
  regimes.VerifierReference(ANumeroRegimeEleve, true);
  if (auto r = Ecrire(ANumeroEleve, [&](TypeEleve& e) { e.InfoAnnees[kEncours].NumeroRegime = ANumeroRegimeEleve; }))
    return r;
  sh::TypeRegimeEleve regime;
  const TRepas repas = regimes.TryGet(ANumeroRegimeEleve, regime) ? regime.GenreRegime : TRepas{};
  return ModifierRegimeHebdomadaire(ANumeroEleve, shared::ContratDe<mc::TypeRepasEleve>(repas));
}

TRef<core::IResultat> TServiceEleve::ModifierRepasMidiTableau(const TNumeros& ATableauEleves, bool AAjout,
                                                              TOption AOption) {
  return ModifierRepasTableau(ATableauEleves, model::params::TypeGenreRepasEleve::RepasMidi, AAjout, AOption);
}
TRef<core::IResultat> TServiceEleve::ModifierRepasSoirTableau(const TNumeros& ATableauEleves, bool AAjout,
                                                              TOption AOption) {
  return ModifierRepasTableau(ATableauEleves, model::params::TypeGenreRepasEleve::RepasSoir, AAjout, AOption);
}
// One result per day changed; a student whose week already has it records nothing.
TRef<core::IResultat> TServiceEleve::ModifierRepasTableau(const TNumeros& ATableauEleves,
                                                          model::params::TypeGenreRepasEleve ARepas, bool AAjout,
                                                          TOption AOption) {
  return TableauSansSucces(Table(), ATableauEleves, AOption, [&](Cardinal n, const auto& ARetenir) {
    const TypeEleve e = Table().Get(n);
    for (Cardinal d = 0; d <= kDernierJour; ++d) {
      TRepas jour = e.RegimeHebdomadaire[d];
      if (AAjout) jour.Inclure(ARepas);
      else jour.Exclure(ARepas);
      if (jour == e.RegimeHebdomadaire[d]) continue;
      ARetenir(ModifierRegimeQuotidien(n, shared::ContratDe<mc::TypeRepasEleve>(jour), d));
    }
  });
}

// Every row in table order; only failures reach the partial result.
TRef<core::IResultat> TServiceEleve::MettreAJourIndicatifsTelephonique(const String& AAncienIndicatif,
                                                                       const String& ANouvelIndicatif,
                                                                       TOption AOption) {
  const String ancien = platform::EnMajuscules(AAncienIndicatif);
  return TableauSansSucces(Table(), Table().NumerosArticles(), AOption, [&](Cardinal n, const auto&) {
    VerifierModifiable(Table(), n);
    if (platform::EnMajuscules(Table().Get(n).TelephonePortable.Indicatif) == ancien)
      LeverSiErreur(ModifierIndicatifTelephonique(n, ANouvelIndicatif));
  });
}

// "number-code": the number before the first hyphen, the code after it.
TRef<core::IResultat> TServiceEleve::ModifierNumeroGEPEleve(Cardinal ANumeroEleve, const String& ANumeroEleveGEP) {
  const size_t tiret = ANumeroEleveGEP.find(u'-');
  const Cardinal numero = EntierGEP(tiret == String::npos ? ANumeroEleveGEP : ANumeroEleveGEP.substr(0, tiret));
  if (tiret == String::npos) EntierGEP(String());  // no code: the conversion's error
  const String code = ANumeroEleveGEP.substr(tiret + 1);
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) {
    e.NumEleveGEP = numero;
    e.NumeroRNE = code;
  });
}

// --- brevet information

Cardinal TServiceEleve::InfosBrevet(Cardinal ANumeroEleve) {
  return BaseVlq(FBaseXiVlq).XiInfosBrevetEleve()->NumeroArticleDEleveNumero(ANumeroEleve);
}

Cardinal TServiceEleve::InfosBrevetTrouveeOuCreee(Cardinal ANumeroEleve) {
  Cardinal b = InfosBrevet(ANumeroEleve);
  // The student's default first-language pillar relation is not kept yet: none.
  if (b == 0) LeverSiErreur(mc::Acceder<mc::IServiceInfosBrevetEleve>(*FListeProxies)->Creer(ANumeroEleve, 0, b));
  return b;
}

TRef<core::IResultat> TServiceEleve::ModifierEvaluationA2LangueRegionale(Cardinal ANumeroEleve, Cardinal AEvaluation) {
  if (!Table().Get(ANumeroEleve).OptionLangueRegionaleA2) return {};
  const Cardinal b = InfosBrevetTrouveeOuCreee(ANumeroEleve);
  return mc::Acceder<mc::IServiceInfosBrevetEleve>(*FListeProxies)->ModifierEvaluationA2LangueRegionale(b, AEvaluation);
}
// Only the failures carrying a result are recorded; any other ends the operation.
TRef<core::IResultat> TServiceEleve::ModifierEvaluationA2LangueRegionaleTableau(const TNumeros& ATableauEleves,
                                                                                Cardinal AEvaluation,
                                                                                TOption AOption) {
  return shared::OperationTableau(
      shared::TypeResultatTableau::Modification, &Table(), ATableauEleves, AOption,
      [&](Cardinal n) { return ModifierEvaluationA2LangueRegionale(n, AEvaluation); },
      shared::TypeExceptionsRetenues::Resultats);
}

TRef<core::IResultat> TServiceEleve::ModifierOptionLangueRegionaleA2(Cardinal ANumeroEleve, bool AOption) {
  if (auto r = Ecrire(ANumeroEleve, [&](TypeEleve& e) { e.OptionLangueRegionaleA2 = AOption; })) return r;
  // Cleared, the evaluation is left as it is (the call finds the option off).
  return ModifierEvaluationA2LangueRegionale(ANumeroEleve, AOption ? 1 : 0);
}

TRef<core::IResultat> TServiceEleve::ModifierAvisBrevet(Cardinal ANumeroEleve, mc::TypeAvisBrevet AAvisBrevet) {
  Table().Get(ANumeroEleve);
  const Cardinal b = InfosBrevetTrouveeOuCreee(ANumeroEleve);
  return mc::Acceder<mc::IServiceInfosBrevetEleve>(*FListeProxies)->ModifierAvisBrevet(b, AAvisBrevet);
}

// --- creation and identity

core::TDateTime TServiceEleve::PremiereDateAnnee() const {
  const auto* annee = BaseVlq(FBaseXiVlq).ParametresAnnee();
  return annee ? annee->PremiereDate() : 0;
}

// Trimmed names cut to 25 characters, case and accents ignored, the same
// birth date; historical students too. The dates are compared first, so
// the names of most rows are never looked at.
Cardinal TServiceEleve::MemeEleve(const String& ANom, const String& APrenom, TDateTime ADateNaissance) const {
  const String nom = Coupe25(ANom), prenom = Coupe25(APrenom);
  const auto& t = Table();
  for (const Cardinal n : t) {
    const TypeEleve& e = *t.Lire(n);
    if (e.InfoNaissance.Date == ADateNaissance && MemeNom(e.Nom, nom) && MemeNom(e.Prenom, prenom))
      return n;
  }
  return 0;
}

void TServiceEleve::TenterDeRestaurerEleve(Cardinal ANumeroEleve, const String& ANom, const String& APrenom,
                                           TDateTime ADateNaissance) {
  const Cardinal h = MemeEleve(ANom, APrenom, ADateNaissance);
  if (h == 0 || h == ANumeroEleve || !Table().Get(h).Historique) return;
  TransfererHistoriqueEleve(BaseVlq(FBaseXiVlq), *FListeProxies, h, ANumeroEleve);
  LeverSiErreur(Supprimer(h));
}

// A new default login (unique among the students), a password of six
// characters and an ENT login of sixteen, drawn from the secret source and
// handed on encoded.
void TServiceEleve::DonnerComptes(Cardinal ANumeroEleve) {
  TBaseCouranteDuService courante(FBaseXiVlq);
  LeverSiErreur(ModifierLogin(ANumeroEleve, core::LoginCrypteVersHexa(business::people::GenererLoginEleve(ANumeroEleve))));
  LeverSiErreur(ModifierMotDePasse(
      ANumeroEleve, core::MotDePasseCrypteVersHexa(business::people::GenererMotDePasseEleveAleatoire(6)), false));
  LeverSiErreur(ModifierLoginENT(ANumeroEleve, core::LoginCrypteVersHexa(business::people::GenererIdentifiantAleatoire())));
}

TRef<core::IResultat> TServiceEleve::Creer(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                                           Cardinal ANumeroClasse, Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiClasse()->VerifierReference(ANumeroClasse, true);
  shared::EnTransaction(*this, [&] {
    const auto& l = *FListeProxies;
    ANumeroCree = MemeEleve(ANom, APrenom, ADateNaissance);
    if (ANumeroCree != 0 && Table().Get(ANumeroCree).Historique) {
      LeverSiErreur(ModifierAttributHistorique(ANumeroCree, false));
    } else {
      ANumeroCree = shared::CreerArticle(Table(), [&](TypeEleve& e) {
        e.Nom = sh::Rogner(ANom);
        e.Prenom = sh::Rogner(APrenom);
        e.InfoNaissance.Date = ADateNaissance;
        e.IdentSconet = kIdentSconetNonAttribue;
      });
      // A photo left under this number by an earlier student is not his.
      mc::Acceder<mc::IServicePhotos>(l)->SupprimerPhoto(
          Enumere<mc::TypeGenreRessourcePhoto>(model::queries::TypeGenreRessourcePhoto::PHOTO_Eleve), ANumeroCree);
    }
    DonnerComptes(ANumeroCree);
    if (InfosBrevet(ANumeroCree) == 0) {
      Cardinal brevet = 0;
      LeverSiErreur(mc::Acceder<mc::IServiceInfosBrevetEleve>(l)->Creer(ANumeroCree, 0, brevet));
    }
    if (ANumeroClasse != 0) {
      const TDateTime debut = PremiereDateAnnee();
      LeverSiErreur(mc::Acceder<mc::IServiceRelationClasseEleve>(l)->AffecterEleveALaClasse(ANumeroCree, ANumeroClasse,
                                                                                            debut, debut + 364));
    }
  });
  return {};
}

TRef<core::IResultat> TServiceEleve::Modifier(Cardinal ANumeroEleve, const mc::TypeEleve& AEleve,
                                              bool ATenterDeRestaurer) {
  const TypeEleve& modele = LigneDe<TypeEleve>(AEleve);
  shared::EnTransaction(*this, [&] {
    if (ATenterDeRestaurer && !modele.Historique)
      TenterDeRestaurerEleve(ANumeroEleve, modele.Nom, modele.Prenom, modele.InfoNaissance.Date);
    shared::ModifierEnregistrement(Table(), ANumeroEleve, modele);
  });
  return {};
}

// The row is written last: a historical namesake goes first, with the
// history rows handed over, each in a transaction nested in the caller's.
template <class F>
TRef<core::IResultat> TServiceEleve::Identifier(Cardinal ANumeroEleve, F&& AChanger) {
  TypeEleve e = Table().Get(ANumeroEleve);
  AChanger(e);
  TenterDeRestaurerEleve(ANumeroEleve, e.Nom, e.Prenom, e.InfoNaissance.Date);
  Table().ModifierCS(ANumeroEleve, e);
  return {};
}
TRef<core::IResultat> TServiceEleve::ModifierNom(Cardinal ANumeroEleve, const String& ANom) {
  return Identifier(ANumeroEleve, [&](TypeEleve& e) { e.Nom = sh::Rogner(ANom); });
}
TRef<core::IResultat> TServiceEleve::ModifierPrenom(Cardinal ANumeroEleve, const String& APrenom) {
  return Identifier(ANumeroEleve, [&](TypeEleve& e) { e.Prenom = sh::Rogner(APrenom); });
}
TRef<core::IResultat> TServiceEleve::ModifierDateNaissance(Cardinal ANumeroEleve, TDateTime ADateNaissance) {
  return Identifier(ANumeroEleve, [&](TypeEleve& e) { e.InfoNaissance.Date = ADateNaissance; });
}

// Made historical, the student keeps no working login: his logins and his
// password become the encoded empty ones.
TRef<core::IResultat> TServiceEleve::ModifierAttributHistorique(Cardinal ANumeroEleve, bool AHistorique) {
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) {
    e.Historique = AHistorique;
    e.EstExtrait = !AHistorique;
    if (!AHistorique) return;
    e.Login = e.LoginENT = e.LoginCAS = core::ChaineVersLoginCrypte(u"");
    e.MotDePasse = core::ChaineVersMotDePasseCrypte(u"");
  });
}

// --- accounts

TRef<core::IResultat> TServiceEleve::ModifierLogin(Cardinal ANumeroEleve, const String& ALogin) {
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALogin);
  bool pris = false;
  {
    TBaseCouranteDuService courante(FBaseXiVlq);
    pris = business::people::LoginDejaUtilise(ANumeroEleve, login);
  }
  if (pris) shared::LeverResultat<TResultatBaseLoginDejaUtilise>();
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) { e.Login = login; });
}

TRef<core::IResultat> TServiceEleve::ModifierMotDePasse(Cardinal ANumeroEleve, const String& AMotDePasse,
                                                        bool AMasquerLeMot) {
  const core::TypeMotDePasseCrypte motDePasse = core::HexaVersMotDePasseCrypte(AMotDePasse);
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) {
    e.MotDePasse = motDePasse;
    e.MasquerMDP = AMasquerLeMot;
  });
}

TRef<core::IResultat> TServiceEleve::ModifierLoginENT(Cardinal ANumeroEleve, const String& ALoginENT) {
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALoginENT);
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) { e.LoginENT = login; });
}

TRef<core::IResultat> TServiceEleve::ModifierLoginCAS(Cardinal ANumeroEleve, const String& ALoginCAS) {
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALoginCAS);
  return Ecrire(ANumeroEleve, [&](TypeEleve& e) { e.LoginCAS = login; });
}

// Each student his own random ENT login, not compared with the others'.
TRef<core::IResultat> TServiceEleve::ModifierLoginENTTableau(const TNumeros& ATableauEleves, TOption AOption) {
  return Tableau(ATableauEleves, AOption, [&](Cardinal n) {
    return ModifierLoginENT(n, core::LoginCrypteVersHexa(business::people::GenererIdentifiantAleatoire()));
  });
}

TRef<core::IResultat> TServiceEleve::RemplirTableauSansPhoto(TNumeros& ATableauEleves) {
  ATableauEleves = BaseVlq(FBaseXiVlq).RequetesPhoto()->RemplirTableauRessourceSansPhoto(
      model::queries::TypeGenreRessourcePhoto::PHOTO_Eleve);
  return {};
}

void TServiceEleve::ReserverIdentSconetSiNonAttribue(Cardinal ANumeroEleve, Cardinal& AIdentSconetTrouve) {
  shared::EnTransaction(*this, [&] {
    VerifierModifiable(Table(), ANumeroEleve);
    const TypeEleve e = Table().Get(ANumeroEleve);
    bool donneParSconet = false;
    AIdentSconetTrouve =
        BaseVlq(FBaseXiVlq).RequetesVlqSconet()->DeterminerIdentSconetDisponiblePourLEleve(ANumeroEleve, donneParSconet);
    using model::queries::TRequetesSconet;
    if (donneParSconet || !TRequetesSconet::EstValideIdentSconet(AIdentSconetTrouve)) return;
    const Cardinal stocke = TRequetesSconet::IdentSconetToTranslatedIdentSconet(AIdentSconetTrouve);
    if (stocke != e.IdentSconet) LeverSiErreur(ModifierIdentSconet(ANumeroEleve, stocke));
  });
}

// --- leaving the school

TRef<core::IResultat> TServiceEleve::ModifierDateSortieEtablissement(Cardinal ANumeroEleve, TDateTime ADate,
                                                                     bool AForcer, bool ARepercuter) {
  TBaseCouranteDuService courante(FBaseXiVlq);
  const TDateTime d = business::people::DateSortieEleveAutorisee(ANumeroEleve, AForcer, ADate);
  if (d == -1) return {};  // before the last mark, not forced: refused without a word
  if (auto r = Ecrire(ANumeroEleve, [&](TypeEleve& e) { e.DateSortieEtablissement = d; })) return r;
  if (ARepercuter) business::people::AppliquerDateSortieEleve(ANumeroEleve);
  // A student who leaves keeps no absence open past his last day.
  if (d > 0) business::people::FermerAbsencesOuvertesEleveALaDate(ANumeroEleve, d);
  if (d == 0) return ModifierMotifDeSortie(ANumeroEleve, 0);
  return {};
}
TRef<core::IResultat> TServiceEleve::ModifierDateSortieEtablissementTableau(const TNumeros& ATableauEleves,
                                                                            TDateTime ADate, bool ARepercuter,
                                                                            TOption AOption) {
  return Tableau(ATableauEleves, AOption,
                 [&](Cardinal n) { return ModifierDateSortieEtablissement(n, ADate, true, ARepercuter); });
}

// --- the exam

TRef<core::IResultat> TServiceEleve::ModifierExamenScolaire(Cardinal ANumeroEleve, Cardinal ANumeroExamenScolaire) {
  auto& b = BaseVlq(FBaseXiVlq);
  const Cardinal e1 = ANumeroExamenScolaire;
  shared::EnTransaction(*this, [&] {
    b.XiExamenScolaire()->VerifierReference(e1, true);
    Cardinal e0 = 0;
    core::LeverSiErreur(Ecrire(ANumeroEleve, [&](TypeEleve& e) {
      e0 = e.NumeroExamenScolaire;
      e.NumeroExamenScolaire = e1;
    }));
    const auto& l = *FListeProxies;
    const Cardinal brevet = InfosBrevet(ANumeroEleve);
    if (e1 != 0 && brevet == 0) {
      Cardinal cree = 0;
      LeverSiErreur(mc::Acceder<mc::IServiceInfosBrevetEleve>(l)->Creer(ANumeroEleve, 0, cree));
    } else if (e1 == 0 && brevet != 0) {
      LeverSiErreur(mc::Acceder<mc::IServiceInfosBrevetEleve>(l)->Supprimer(brevet));
    }
    // A class without exam takes the student's.
    auto& classes = *b.XiClasse();
    core::TCardinalDynArray sansExamen;
    for (const Cardinal c : b.RequetesEleve()->ListeDesClassesDeLEleveNumero(ANumeroEleve))
      if (classes.Get(c).NumeroExamenScolaire == 0) sansExamen.push_back(c);
    shared::CascadeParArticle<mc::IServiceClasse>(l, sansExamen, [&](auto& s, Cardinal c) {
      auto classe = classes.Get(c);
      classe.NumeroExamenScolaire = e1;
      LeverSiErreur(s.Modifier(c, shared::ContratDe<mc::TypeClasse>(classe), false));
    });
    auto& examens = *b.XiRelationExamenScolaireMetaMatiere();
    core::TCardinalDynArray retirees = examens.NumerosMetaMatieresDExamenScolaireNumero(e0), creees;
    if (e1 == e0) {
      creees = retirees;
    } else {
      for (const Cardinal m : examens.NumerosMetaMatieresDExamenScolaireNumero(e1)) {
        const auto it = std::find(retirees.begin(), retirees.end(), m);
        if (it != retirees.end()) retirees.erase(it);
        else creees.push_back(m);
      }
    }
    auto& relations = *b.XiRelationMetaMatiereEleve();
    for (const Cardinal m : retirees)
      shared::Cascade<mc::IServiceRelationMetaMatiereEleve>(
          l, LignesOu(relations, [&](const as::TypeRelationMetaMatiereEleve& r) {
            return r.NumeroMetaMatiere == m && r.NumeroEleve == ANumeroEleve;
          }),
          shared::kSupprimerTableau);
    for (const Cardinal m : creees) {
      const String libelle = b.XiMetaMatiere()->Get(m).LibelleLong.TexteSansControle();
      if (libelle == kNiveauA2 || libelle == kB2I) continue;
      core::TCardinalDynArray matieres = b.XiMatiere()->NumerosArticlesDeMetaMatiereNumero(m);
      if (matieres.empty()) matieres.push_back(0);
      for (const Cardinal s : matieres) {
        // A subject whose relation cannot be made is skipped.
        try {
          Cardinal cree = 0;
          core::IgnorerResultat(mc::Acceder<mc::IServiceRelationMetaMatiereEleve>(l)->Creer(m, ANumeroEleve, s, cree),
                                u"a subject whose relation cannot be made is skipped");
        } catch (const std::exception&) {
        }
      }
    }
  });
  return {};
}

// --- deletion

// Each set of rows is read at its step; a step whose set is empty calls
// nothing. Every array deletion passes OOT_AnnulerSiErreur: the first
// failure rolls the whole deletion back.
void TServiceEleve::SupprimerCascades(Cardinal n, const TypeEleve& AEleve) {
  using shared::Cascade;
  using shared::CascadeParArticle;
  using shared::kSupprimer;
  using shared::kSupprimerTableau;
  auto& b = BaseVlq(FBaseXiVlq);
  const auto& l = *FListeProxies;
  for (const auto espace : {webserver::TypeGenreEspace::Espace_Eleve, webserver::TypeGenreEspace::Mobile_Eleve})
    CascadeParArticle<mc::IServiceStatsUtilisateurInternet>(
        l, b.XiStatsUtilisateurInternet()->NumerosArticlesDUtilisateurNumero(espace, n), kSupprimer);
  Cascade<mc::IServiceInternetReponseQuest>(l, b.XiInternetReponseQuest()->NumerosArticlesDEleveNumero(n),
                                           kSupprimerTableau);
  CascadeParArticle<mc::IServiceRelationGroupeEleve>(l, b.XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(n),
                                                     [](auto& s, Cardinal r) { LeverSiErreur(s.Detruire(r)); });
  CascadeParArticle<mc::IServiceRelationEleveService>(l, b.XiRelationEleveService()->NumerosArticlesDEleveNumero(n),
                                                      kSupprimer);
  CascadeParArticle<mc::IServiceRelationClasseEleve>(l, b.XiRelationClasseEleve()->NumerosArticlesDEleveNumero(n),
                                                     kSupprimer);
  CascadeParArticle<mc::IServiceRelationMatiereEleve>(l, b.XiRelationMatiereEleve()->NumerosArticlesDEleveNumero(n),
                                                      kSupprimer);
  CascadeParArticle<mc::IServiceTelephoneEleve>(l, b.XiTelephoneEleve()->NumerosArticlesDEleveNumero(n), kSupprimer);
  Cascade<mc::IServiceAppreciation>(l, b.XiAppreciation()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  CascadeParArticle<mc::IServiceRelationEleveJeuCoefficient>(
      l, b.XiRelationEleveJeuCoefficient()->NumerosArticlesDEleveNumero(n), kSupprimer);
  if (const Cardinal brevet = InfosBrevet(n)) CascadeParArticle<mc::IServiceInfosBrevetEleve>(l, {brevet}, kSupprimer);
  Cascade<mc::IServiceAbsenceEleve>(l, b.XiAbsenceEleve()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  CascadeParArticle<mc::IServiceAbsenceFormatGEP>(l, b.XiAbsenceFormatGEP()->NumerosArticlesDEleveNumero(n), kSupprimer);
  Cascade<mc::IServiceAbsenceInternat>(l, b.XiAbsenceInternat()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  Cascade<mc::IServiceAbsenceRepas>(l, b.XiAbsenceRepas()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  CascadeParArticle<mc::IServiceAppreciationAnnuelle>(l, b.XiAppreciationAnnuelle()->NumerosArticlesDEleveNumero(n),
                                                      kSupprimer);
  CascadeParArticle<mc::IServiceCommentaireOrientation>(
      l, b.XiCommentaireOrientation()->NumerosArticlesDEleveNumero(n), kSupprimer);
  Cascade<mc::IServiceCommunication>(l, b.XiCommunication()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  mc::Acceder<mc::IServiceLettreEnvoyeeQdr>(l)->GererSuppressionCibleOuDestinataire(
      sh::TypeGenreIndividuMessage::GIM_Eleve, n);
  mc::Acceder<mc::IServiceSMSEnvoyeQdr>(l)->GererSuppressionCibleOuDestinataire(sh::TypeGenreIndividuMessage::GIM_Eleve,
                                                                              n);
  Cascade<mc::IServiceDispense>(l, b.XiDispense()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  Cascade<mc::IServiceDossier>(l, b.XiDossier()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  CascadeParArticle<mc::IServiceNoteDEleve>(l, b.XiNoteDEleve()->NumerosArticlesDEleveNumero(n),
                                            [](auto& s, Cardinal note) { LeverSiErreur(s.Supprimer(note, true)); });
  CascadeParArticle<mc::IServiceOrientationEleve>(l, b.XiOrientationEleve()->NumerosArticlesDEleveNumero(n),
                                                 kSupprimer);
  mc::Acceder<mc::IServicePhotos>(l)->SupprimerPhoto(
      Enumere<mc::TypeGenreRessourcePhoto>(model::queries::TypeGenreRessourcePhoto::PHOTO_Eleve), n);
  Cascade<mc::IServiceRelationEleveResponsable>(l, b.XiRelationEleveResponsable()->NumerosArticlesDEleveNumero(n),
                                                kSupprimerTableau);
  Cascade<mc::IServicePassageInfirmerie>(l, b.XiPassageInfirmerie()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  CascadeParArticle<mc::IServicePassageInfirmerie>(l, b.XiPassageInfirmerie()->NumerosArticlesDAccompagnateurNumero(n),
                                                   [](auto& s, Cardinal p) { LeverSiErreur(s.ModifierAccompagnateur(p, 0)); });
  Cascade<mc::IServicePunition>(l, b.XiPunition()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  Cascade<mc::IServiceRetard>(l, b.XiRetard()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  Cascade<mc::IServiceSanction>(l, b.XiSanction()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  Cascade<mc::IServiceStage>(l, b.XiStage()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
  if (AEleve.NumeroDossierMedical != 0)
    CascadeParArticle<mc::IServiceDossierMedical>(l, {AEleve.NumeroDossierMedical}, kSupprimer);
  Cascade<mc::IServiceInternetRelationActualitePublic>(
      l, b.XiInternetRelationActualitePublic()->NumerosArticlesDePublicNumeroEtGenre(
             n, sh::TypeGenreInternetPublic::InternetPublic_Eleve),
      [](auto& s, const core::TCardinalDynArray& t) { LeverSiErreur(s.SupprimerTableauRelations(t, kAnnulerSiErreur)); });
  Cascade<mc::IServiceRelationEvaluationEleve>(l, SansChampEleve(), kSupprimerTableau);
  Cascade<mc::IServiceRelationElevePilierDeCompetence>(l, SansChampEleve(), kSupprimerTableau);
  Cascade<mc::IServiceRelationEleveSousItem>(l, SansChampEleve(), kSupprimerTableau);
  Cascade<mc::IServiceRelationMetaMatiereEleve>(l, b.XiRelationMetaMatiereEleve()->NumerosArticlesDEleveNumero(n),
                                                kSupprimerTableau);
  Cascade<mc::IServiceRelationTravailAFaireEleve>(l, b.XiRelationTravailAFaireEleve()->NumerosArticlesDEleveNumero(n),
                                                  kSupprimerTableau);
  Cascade<mc::IServiceRelationPeriodeNotationEleve>(
      l, b.XiRelationPeriodeNotationEleve()->NumerosArticlesDEleveNumero(n), kSupprimerTableau);
}

// A student whom history rows still name stays, historical and without
// login; any other goes.
TRef<core::IResultat> TServiceEleve::Supprimer(Cardinal ANumeroEleve) {
  auto& t = Table();
  t.VerifierReference(ANumeroEleve, false);
  shared::EnTransaction(*this, [&] {
    SupprimerCascades(ANumeroEleve, t.Get(ANumeroEleve));
    const bool archive = !BaseVlq(FBaseXiVlq)
                              .XiHistorique()
                              ->NumerosArticlesDEleveNumeroEtGenre(ANumeroEleve, as::TypeGenreEleveHistorique::EH_Eleve)
                              .empty();
    if (archive) LeverSiErreur(ModifierAttributHistorique(ANumeroEleve, true));
    else t.DetruireCS(ANumeroEleve);
  });
  return {};
}

TRef<core::IResultat> TServiceEleve::SupprimerTableau(const TNumeros& ATableauEleves, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableauEleves, AOption, [&](Cardinal n) { return Supprimer(n); });
}

#undef QUORVEL_ATTESTATION
#undef QUORVEL_ELEVE_TABLEAU
#undef QUORVEL_ELEVE_MODIFIABLE
#undef QUORVEL_ELEVE_REFERENCE
#undef QUORVEL_ELEVE

}  // namespace services::product
