#include "model/queries/Requetes_Personne.h"

#include "core/Chaines.h"
#include "model/queries/NomsAlleges.h"
#include "model/shared/RechercheNoms.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"

namespace model::queries {

namespace sh = model::shared;
using core::StringView;

namespace {

String SansBlancs(StringView ATexte) {
  String r(ATexte);
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(r);
  return r;
}

// The rows of a table whose address view, read from each row's contact
// number, has the value.
template <class X, class F>
TCardinalDynArray NumerosSelonAdresse(const X& ATable, const TRequetesCoordonnees& ACoordonnees,
                                      Cardinal TypeInfosAdresse::*AChamp, Cardinal AValeur, F ACoordonneesDe) {
  TCardinalDynArray r;
  for (Cardinal n : ATable)
    if (ACoordonnees.InfosAdresse(ACoordonneesDe(*ATable.Lire(n))).*AChamp == AValeur) r.push_back(n);
  return r;
}

template <class T>
Cardinal ContactDe(const T& ALigne) {
  return ALigne.NumeroCoordonnees;
}

// Both trimmed, equal ignoring case and accents.
bool Correspondent(StringView A, StringView B) { return sh::NomsEgauxSansAccents(A, B); }

}  // namespace

struct TRequetesPersonne::TNomsAllegesTables {
  template <class X, class T>
  using P = std::unique_ptr<TNomsAlleges<X, T>>;
  P<sh::TXiResponsable, sh::TypeResponsable> Responsables;
  P<sh::TXiProfesseur, sh::TypeProfesseur> Professeurs;
  P<sh::TXiPersonnel, sh::TypePersonnel> Personnels;
  P<sh::TXiInspecteurPedagogique, sh::TypeInspecteurPedagogique> Inspecteurs;
};

TRequetesPersonne::TRequetesPersonne(sh::TXiProfesseur* ATableProfesseur, sh::TXiResponsable* ATableResponsable,
                                     sh::TXiPersonnel* ATablePersonnel,
                                     sh::TXiInspecteurPedagogique* ATableInspecteurPedagogique,
                                     TRequetesCoordonnees* ARequetesCoordonnees)
    : FTableProfesseur(ATableProfesseur),
      FTableResponsable(ATableResponsable),
      FTablePersonnel(ATablePersonnel),
      FTableInspecteurPedagogique(ATableInspecteurPedagogique),
      FRequetesCoordonnees(ARequetesCoordonnees) {}

TRequetesPersonne::~TRequetesPersonne() = default;

TRequetesPersonne::TNomsAllegesTables& TRequetesPersonne::NomsAlleges() const {
  if (!FNomsAlleges) FNomsAlleges = std::make_unique<TNomsAllegesTables>();
  return *FNomsAlleges;
}

namespace {
// The lookup of a table, made with its name readers at the first question.
template <class X, class T>
TNomsAlleges<X, T>& NomsDe(std::unique_ptr<TNomsAlleges<X, T>>& ALookup, X* ATable, String (*ANomDe)(const T&),
                           String (*APrenomDe)(const T&)) {
  if (!ALookup) ALookup = std::make_unique<TNomsAlleges<X, T>>(ATable, ANomDe, APrenomDe);
  return *ALookup;
}
}  // namespace

// --- contact numbers (0 for a missing person: the views of a new row)

Cardinal TRequetesPersonne::CoordonneesResponsable(Cardinal ANumero) const {
  const auto* l = FTableResponsable->Lire(ANumero);
  return l ? l->NumeroCoordonnees : 0;
}
Cardinal TRequetesPersonne::CoordonneesProfesseur(Cardinal ANumero) const {
  const auto* l = FTableProfesseur->Lire(ANumero);
  return l ? l->NumeroCoordonnees : 0;
}
Cardinal TRequetesPersonne::CoordonneesPersonnel(Cardinal ANumero) const {
  const auto* l = FTablePersonnel->Lire(ANumero);
  return l ? l->NumeroCoordonnees : 0;
}
Cardinal TRequetesPersonne::CoordonneesInspecteur(Cardinal ANumero) const {
  const auto* l = FTableInspecteurPedagogique->Lire(ANumero);
  return l ? l->NumeroCoordonnees : 0;
}

// --- contact views

TypeInfosAdresse TRequetesPersonne::InfosAdresseResponsable(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesResponsable(ANumero));
}
TypeInfosTelephone TRequetesPersonne::InfosTelephoneResponsable(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesResponsable(ANumero));
}
TypeInfosWeb TRequetesPersonne::InfosWebResponsable(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosWeb(CoordonneesResponsable(ANumero));
}
TypeInfosAdresse TRequetesPersonne::InfosAdresseProfesseur(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesProfesseur(ANumero));
}
TypeInfosTelephone TRequetesPersonne::InfosTelephoneProfesseur(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesProfesseur(ANumero));
}
TypeInfosWeb TRequetesPersonne::InfosWebProfesseur(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosWeb(CoordonneesProfesseur(ANumero));
}
TypeInfosAdresse TRequetesPersonne::InfosAdressePersonnel(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesPersonnel(ANumero));
}
TypeInfosTelephone TRequetesPersonne::InfosTelephonePersonnel(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesPersonnel(ANumero));
}
TypeInfosAdresse TRequetesPersonne::InfosAdresseInspecteur(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesInspecteur(ANumero));
}
TypeInfosTelephone TRequetesPersonne::InfosTelephoneInspecteur(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesInspecteur(ANumero));
}
TypeInfosWeb TRequetesPersonne::InfosWebInspecteur(Cardinal ANumero) const {
  return FRequetesCoordonnees->InfosWeb(CoordonneesInspecteur(ANumero));
}

// --- contact preferences

bool TRequetesPersonne::ResponsableAccepteSMS(Cardinal ANumero) const {
  return InfosTelephoneResponsable(ANumero).SMSAutorise;
}
bool TRequetesPersonne::ProfesseurAccepteSMS(Cardinal ANumero) const {
  return InfosTelephoneProfesseur(ANumero).SMSAutorise;
}
bool TRequetesPersonne::PersonnelAccepteSMS(Cardinal ANumero) const {
  return InfosTelephonePersonnel(ANumero).SMSAutorise;
}
bool TRequetesPersonne::InspecteurAccepteSMS(Cardinal ANumero) const {
  return InfosTelephoneInspecteur(ANumero).SMSAutorise;
}
bool TRequetesPersonne::ResponsableAccepteEMail(Cardinal ANumero) const {
  return InfosWebResponsable(ANumero).EMailAutorise;
}
bool TRequetesPersonne::ProfesseurAccepteEMail(Cardinal ANumero) const {
  return InfosWebProfesseur(ANumero).EMailAutorise;
}
bool TRequetesPersonne::InspecteurAccepteEmail(Cardinal ANumero) const {
  return InfosWebInspecteur(ANumero).EMailAutorise;
}
bool TRequetesPersonne::ResponsableAccepteCourrier(Cardinal ANumero) const {
  return InfosAdresseResponsable(ANumero).CourrierPapierAutorise;
}
bool TRequetesPersonne::ProfesseurAccepteCourrier(Cardinal ANumero) const {
  return InfosAdresseProfesseur(ANumero).CourrierPapierAutorise;
}
bool TRequetesPersonne::PersonnelAccepteCourrierPapier(Cardinal ANumero) const {
  return InfosAdressePersonnel(ANumero).CourrierPapierAutorise;
}
bool TRequetesPersonne::InspecteurAccepteCourrierPapier(Cardinal ANumero) const {
  return InfosAdresseInspecteur(ANumero).CourrierPapierAutorise;
}
bool TRequetesPersonne::ResponsableAccepteInfosGenerales(Cardinal ANumero) const {
  const auto* r = FTableResponsable->Lire(ANumero);
  return r && r->DestinataireInfosGenerales;
}
bool TRequetesPersonne::ResponsableAccepteEMailEtablissement(Cardinal ANumero) const {
  return ResponsableAccepteEMail(ANumero) && ResponsableAccepteInfosGenerales(ANumero);
}
bool TRequetesPersonne::ResponsableAccepteCourrierEtablissement(Cardinal ANumero) const {
  return ResponsableAccepteCourrier(ANumero) && ResponsableAccepteInfosGenerales(ANumero);
}
bool TRequetesPersonne::ProfesseurAccepteEMailEtablissement(Cardinal ANumero) const {
  return ProfesseurAccepteEMail(ANumero) && FTableProfesseur->DestinataireInfosGeneralesProfesseurNumero(ANumero);
}
bool TRequetesPersonne::ProfesseurAccepteEMailParents(Cardinal ANumero) const {
  return ProfesseurAccepteEMail(ANumero) && FTableProfesseur->DestinataireInfosParentsProfesseurNumero(ANumero);
}
bool TRequetesPersonne::LeResponsableAUnTelephonePortableDefini(Cardinal ANumero) const {
  return !InfosTelephoneResponsable(ANumero).NumeroTelPortable.empty();
}

TypeTelephonePortable TRequetesPersonne::TelephonePortableProfesseur(Cardinal ANumero) const {
  const TypeInfosTelephone t = InfosTelephoneProfesseur(ANumero);
  return TypeTelephonePortable{t.IndicatifTelPortable, t.NumeroTelPortable};
}

bool TRequetesPersonne::LesResponsablesOntDesAdressesDifferentes(Cardinal ANumeroResponsable1,
                                                                 Cardinal ANumeroResponsable2) const {
  const TypeInfosAdresse a = InfosAdresseResponsable(ANumeroResponsable1);
  const TypeInfosAdresse b = InfosAdresseResponsable(ANumeroResponsable2);
  // Only what guardian 2 states can differ: guardian 1's blanks say nothing.
  const auto differe = [](const String& ADeB, const String& ADeA) {
    return !ADeB.empty() && !Correspondent(ADeB, ADeA);
  };
  return differe(b.Adresse1, a.Adresse1) || differe(b.Adresse2, a.Adresse2) || differe(b.CodePostal, a.CodePostal) ||
         (b.NumeroVille != 0 && b.NumeroVille != a.NumeroVille);
}

// --- by place

TCardinalDynArray TRequetesPersonne::NumerosResponsableDeVilleNumero(Cardinal ANumeroVille) const {
  return NumerosSelonAdresse(*FTableResponsable, *FRequetesCoordonnees, &TypeInfosAdresse::NumeroVille, ANumeroVille,
                             ContactDe<sh::TypeResponsable>);
}
TCardinalDynArray TRequetesPersonne::NumerosResponsableDePaysNumero(Cardinal ANumeroPays) const {
  return NumerosSelonAdresse(*FTableResponsable, *FRequetesCoordonnees, &TypeInfosAdresse::NumeroPays, ANumeroPays,
                             ContactDe<sh::TypeResponsable>);
}
TCardinalDynArray TRequetesPersonne::NumerosProfesseurDeVilleNumero(Cardinal ANumeroVille) const {
  return NumerosSelonAdresse(*FTableProfesseur, *FRequetesCoordonnees, &TypeInfosAdresse::NumeroVille, ANumeroVille,
                             ContactDe<sh::TypeProfesseur>);
}
Cardinal TRequetesPersonne::NombreProfesseursReferencantsVilleNumero(Cardinal ANumeroVille) const {
  return static_cast<Cardinal>(NumerosProfesseurDeVilleNumero(ANumeroVille).size());
}
TCardinalDynArray TRequetesPersonne::NumerosProfesseurDePaysNumero(Cardinal ANumeroPays) const {
  return NumerosSelonAdresse(*FTableProfesseur, *FRequetesCoordonnees, &TypeInfosAdresse::NumeroPays, ANumeroPays,
                             ContactDe<sh::TypeProfesseur>);
}
TCardinalDynArray TRequetesPersonne::NumerosPersonnelsDeVilleNumero(Cardinal ANumeroVille) const {
  return NumerosSelonAdresse(*FTablePersonnel, *FRequetesCoordonnees, &TypeInfosAdresse::NumeroVille, ANumeroVille,
                             ContactDe<sh::TypePersonnel>);
}
Cardinal TRequetesPersonne::NombrePersonnelsDeVilleNumero(Cardinal ANumeroVille) const {
  return static_cast<Cardinal>(NumerosPersonnelsDeVilleNumero(ANumeroVille).size());
}
TCardinalDynArray TRequetesPersonne::NumerosInspecteursDeVilleNumero(Cardinal ANumeroVille) const {
  return NumerosSelonAdresse(*FTableInspecteurPedagogique, *FRequetesCoordonnees, &TypeInfosAdresse::NumeroVille,
                             ANumeroVille, ContactDe<sh::TypeInspecteurPedagogique>);
}
Cardinal TRequetesPersonne::NombreInspecteursDeVilleNumero(Cardinal ANumeroVille) const {
  return static_cast<Cardinal>(NumerosInspecteursDeVilleNumero(ANumeroVille).size());
}

// --- by name

TCardinalDynArray TRequetesPersonne::NumerosResponsableDeNomEtPrenom(const String& ANom, const String& APrenoms) const {
  return FTableResponsable->NumerosArticlesDeNomEtPrenom(ANom, APrenoms, false);
}
TCardinalDynArray TRequetesPersonne::NumerosResponsableDeNomEtPrenomAllege(const String& ANom,
                                                                          const String& APrenoms) const {
  return NomsDe(
             NomsAlleges().Responsables, FTableResponsable, +[](const sh::TypeResponsable& r) { return r.Nom; },
             +[](const sh::TypeResponsable& r) { return r.Prenoms; })
      .Numeros(ANom, APrenoms);
}

TCardinalDynArray TRequetesPersonne::NumerosProfesseurDeNomEtPrenom(const String& ANom, const String& APrenom) const {
  // The key's short strings cut the trimmed names to the fields' capacities.
  sh::TypeProfesseur cle{};
  cle.Nom = SansBlancs(ANom);
  cle.Prenom = SansBlancs(APrenom);
  return FTableProfesseur->IndexParNomEtPrenom()->TrouverNumeros(cle, 2);
}
TCardinalDynArray TRequetesPersonne::NumerosProfesseurDeNomEtPrenomAllege(const String& ANom,
                                                                         const String& APrenom) const {
  return NomsDe(
             NomsAlleges().Professeurs, FTableProfesseur,
             +[](const sh::TypeProfesseur& p) { return p.Nom.TexteSansControle(); },
             +[](const sh::TypeProfesseur& p) { return p.Prenom.TexteSansControle(); })
      .Numeros(ANom, APrenom);
}

TCardinalDynArray TRequetesPersonne::NumerosPersonnelsDeNomEtPrenom(const String& ANom, const String& APrenom) const {
  sh::TypePersonnel cle{};
  cle.Nom = SansBlancs(ANom);
  cle.Prenom = SansBlancs(APrenom);
  return FTablePersonnel->IndexParNomEtPrenom()->TrouverNumeros(cle, 2);
}
TCardinalDynArray TRequetesPersonne::NumerosPersonnelsDeNomEtPrenomAllege(const String& ANom,
                                                                         const String& APrenom) const {
  return NomsDe(
             NomsAlleges().Personnels, FTablePersonnel, +[](const sh::TypePersonnel& p) { return p.Nom; },
             +[](const sh::TypePersonnel& p) { return p.Prenom; })
      .Numeros(ANom, APrenom);
}

TCardinalDynArray TRequetesPersonne::NumerosInspecteursDeNomEtPrenom(const String& ANom, const String& APrenom) const {
  sh::TypeInspecteurPedagogique cle{};
  cle.Nom = SansBlancs(ANom);
  cle.Prenom = SansBlancs(APrenom);
  return FTableInspecteurPedagogique->IndexParNomEtPrenom()->TrouverNumeros(cle, 2);
}
TCardinalDynArray TRequetesPersonne::NumerosInspecteursDeNomEtPrenomAllege(const String& ANom,
                                                                          const String& APrenom) const {
  return NomsDe(
             NomsAlleges().Inspecteurs, FTableInspecteurPedagogique,
             +[](const sh::TypeInspecteurPedagogique& p) { return p.Nom; },
             +[](const sh::TypeInspecteurPedagogique& p) { return p.Prenom; })
      .Numeros(ANom, APrenom);
}

// --- guardian identification

Cardinal TRequetesPersonne::NumeroResponsableDeNomEtPrenomsAdresse(const String& ANom, const String& APrenoms,
                                                                   const String& AAdresse1,
                                                                   Cardinal ANumeroCivilite) const {
  return TrouverNumeroResponsableDeClePrimaire(ANom, APrenoms, AAdresse1, ANumeroCivilite, false);
}

Cardinal TRequetesPersonne::TrouverNumeroResponsableDeClePrimaire(const String& ANom, const String& APrenoms,
                                                                  const String& AAdresse1, Cardinal ANumeroCivilite,
                                                                  bool AAuxAccentsPre) const {
  // The guardian table walks its name index: exactly, or from the ASCII
  // key while the names match and the civility is the asked one.
  const TCardinalDynArray candidats =
      FTableResponsable->NumerosArticlesDeNomPrenomEtCivilite(ANom, APrenoms, ANumeroCivilite, AAuxAccentsPre);
  const String adresse = AAuxAccentsPre ? sh::ReduireEnAscii(AAdresse1) : AAdresse1;
  for (Cardinal n : candidats) {
    const String ligne = InfosAdresseResponsable(n).Adresse1;
    if (AAuxAccentsPre ? Correspondent(ligne, adresse) : ligne == adresse) return n;
  }
  return 0;
}

}  // namespace model::queries
