#include "formats/shared/NetBaseUtilisateurs.h"

#include "platform/Collation.h"

namespace formats::shared {

namespace ms = model::shared;

// ---- assignments ----

TRef<core::IErreur> TNetAffectationUtilisateur::DeserialiserArticle(const TypeNetAffectationUtilisateur& N,
                                                                    TypeAffectationUtilisateur& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.NumeroProfilServeur =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiProfilServeur>(), N.IdentProfilServeur, true, FXi, erreur);
  X.NumeroGroupeUtilisateurs = IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiGroupeUtilisateurs>(),
                                                            N.IdentGroupeUtilisateurs, true, FXi, erreur);
  X.NumeroUtilisateur =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiUtilisateur>(), N.IdentUtilisateur, true, FXi, erreur);
  return erreur;
}

TRef<core::IErreur> TNetAffectationUtilisateur::SerialiserArticle(const TypeAffectationUtilisateur& X,
                                                                  TypeNetAffectationUtilisateur& N, TypeNetCommande,
                                                                  Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.IdentProfilServeur =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiProfilServeur>(), X.NumeroProfilServeur, true, FXi, erreur);
  N.IdentGroupeUtilisateurs = NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiGroupeUtilisateurs>(),
                                                         X.NumeroGroupeUtilisateurs, true, FXi, erreur);
  N.IdentUtilisateur =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiUtilisateur>(), X.NumeroUtilisateur, true, FXi, erreur);
  return erreur;
}

// ---- formatters ----

TRef<core::IErreur> TNetFormatterBaseUtilisateurs::LireEnteteFichier() {
  TRef<core::IErreur> r = TFormatNetDatabase::LireEnteteFichier();
  objectdb::TContexteFichierBase* contexte = FNetFichier ? FNetFichier->Contexte() : nullptr;
  if (!contexte) return r;
  const String lu = EnteteNetFichier().VersionBase().NomApplication.VersChaine();
  const String attendu = contexte->VersionEcriture().NomApplication.VersChaine();
  if (platform::ComparerSansCasse(lu, attendu) != 0)
    throw objectdb::EExceptionLectureStream(String(kMessageMauvaisProduitProfils));
  return r;
}

TRef<core::IErreur> TNetFormatterBaseUtilisateursAncienne::LireEnteteFichier() {
  throw objectdb::EExceptionLectureFichier(u"Fichier profils à l'ancien format (version " + Version().VersChaine(4) +
                                           u") : format non lu par ce programme");
}

objectdb::TypeInfosVersionFichier TNetFormatterBaseUtilisateursAncienne::InfosVersionFichier(
    core::TypeVersion& AVersion, TypeProduitQuorvel& AProduit) {
  AVersion = Version();
  AProduit = TypeProduitQuorvel::Tzq_BASEUTILISATEUR;
  return objectdb::TypeInfosVersionFichier::ivLues;
}

void TListeNetFormatterClassBaseUtilisateurs::InitialiserFormatters() {
  FNetFormatterEcriture = objectdb::ClasseNetFormatter<TNetFormatterBaseUtilisateurs>();
  FNetFormattersClassLecture = {FNetFormatterEcriture,
                                objectdb::ClasseNetFormatter<TNetFormatterBaseUtilisateursAncienne>()};
}

TNetControleBaseUtilisateurs::TNetControleBaseUtilisateurs(objectdb::TNetBase* ANetBase)
    : objectdb::TNetControleBase(ANetBase, u".profils") {
  SetSauverModifications(false);
}

// ---- the base ----

TNetBaseUtilisateurs::TNetBaseUtilisateurs(Cardinal ARangBase, ms::TBaseXiUtilisateurs* ABaseXi,
                                           objectdb::TNetControleBaseClass AControleBaseClass,
                                           TRef<objectdb::IListeNetFormatterClass> AListe)
    : objectdb::TNetBaseMonoFichier(AControleBaseClass,
                                    AListe ? std::move(AListe) : core::CreerRef<TListeNetFormatterClassBaseUtilisateurs>(),
                                    ARangBase),
      FBaseXiUTI(ABaseXi) {
  SetBaseXi(ABaseXi);
}

TNetBaseUtilisateurs::~TNetBaseUtilisateurs() { SetBaseXi(nullptr); }

void TNetBaseUtilisateurs::InitVersion(const String& AProduit) {
  core::TypeVersion v(core::kNoVersionProgramme, core::kNoSousVersionProgramme, core::kNoReleaseProgramme,
                      core::kNoSousReleaseProgramme);
  v.NomApplication = AProduit;
  SetVersionEcriture(v);
}

void TNetBaseUtilisateurs::AttacherGestionnairesVLQ() {
  FGestionnaireProfilsServeursInitiaux = core::CreerRef<TGestionnaireProfilsServeursInitiauxMonoProfil>(FBaseXiUTI);
  FGestionnaireUtilisateursInitiaux = core::CreerRef<TGestionnaireUtilisateursInitiauxVLQ>(FBaseXiUTI);
  FGestionnaireGroupesUtilisateursInitiaux = core::CreerRef<TGestionnaireGroupesUtilisateursInitiauxVLQ>(FBaseXiUTI);
  FGestionnaireAffectationsUtilisateursInitiaux =
      core::CreerRef<TGestionnaireAffectationsUtilisateursInitiauxVLQ>(FBaseXiUTI);
  AttacherGestionnaires();
}

void TNetBaseUtilisateurs::DeclarerNetDonnees() {
  const core::TypeVersion creation(1, 0, 0, 0);
  const String suffixe = GetSuffixe();
  FNetProfils = EnregistrerNetXi(*this, ClasseNetXi<TNetProfilServeur>(), typeid(ms::TXiProfilServeur),
                                 u"ProfilServeur", suffixe, creation);
  FNetUtilisateurs = EnregistrerNetXi(*this, ClasseNetXi<TNetUtilisateur>(), typeid(ms::TXiUtilisateur),
                                      u"Utilisateur", suffixe, creation);
  FNetGroupes = EnregistrerNetXi(*this, ClasseNetXi<TNetGroupeUtilisateurs>(), typeid(ms::TXiGroupeUtilisateurs),
                                 u"GroupeUtilisateurs", suffixe, creation);
  FNetAffectations = EnregistrerNetXi(*this, ClasseNetXi<TNetAffectationUtilisateur>(),
                                      typeid(ms::TXiAffectationUtilisateur), u"AffectationUtilisateur", suffixe, creation);
  AttacherGestionnaires();
}

void TNetBaseUtilisateurs::AttacherGestionnaires() {
  AttacherGestionnaire(FNetProfils, FGestionnaireProfilsServeursInitiaux);
  AttacherGestionnaire(FNetUtilisateurs, FGestionnaireUtilisateursInitiaux);
  AttacherGestionnaire(FNetGroupes, FGestionnaireGroupesUtilisateursInitiaux);
  AttacherGestionnaire(FNetAffectations, FGestionnaireAffectationsUtilisateursInitiaux);
}

}  // namespace formats::shared
