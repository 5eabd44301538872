#include "formats/shared/NetTableQdr_Medical.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using core::TypeVersion;

// ---- layouts ----

TRef<core::IErreur> TNetActeMedical::DeserialiserArticle(const TypeNetActeMedical& N, TypeActeMedical& X,
                                                         TypeNetCommande) {
  X.Ident = N.Ident;
  X.Libelle = N.Libelle;
  return {};
}

TRef<core::IErreur> TNetActeMedical::SerialiserArticle(const TypeActeMedical& X, TypeNetActeMedical& N,
                                                       TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.Libelle = X.Libelle;
  return {};
}

TRef<core::IErreur> TNetDossierMedical::DeserialiserArticle(const TypeNetDossierMedical& N, TypeDossierMedical& X,
                                                            TypeNetCommande) {
  X.Ident = N.Ident;
  X.NomMedecin = N.NomMedecin;
  X.TelephoneMedecin = N.TelephoneMedecin;
  X.HospitatlisationAutorise = BooleenStocke(N.HospitatlisationAutorise);
  X.Commentaire = N.Commentaire;
  X.CommentaireParent = N.CommentaireParent;
  return {};
}

TRef<core::IErreur> TNetDossierMedical::SerialiserArticle(const TypeDossierMedical& X, TypeNetDossierMedical& N,
                                                          TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.NomMedecin = X.NomMedecin;
  N.TelephoneMedecin = X.TelephoneMedecin;
  N.HospitatlisationAutorise = X.HospitatlisationAutorise;
  N.Commentaire = X.Commentaire;
  N.CommentaireParent = X.CommentaireParent;
  return {};
}

TRef<core::IErreur> TNetInfoMedicale::DeserialiserArticle(const TypeNetInfoMedicale& N, TypeInfoMedicale& X,
                                                          TypeNetCommande) {
  X.Ident = N.Ident;
  X.OrigineCreation = OrigineDepuisStockee<ms::TypeOrigineCreationInfoMedicale>(N.OrigineCreation);
  X.Libelle = N.Libelle;
  X.TypeInfo = OrigineDepuisStockee<ms::TypeGenreInfoMedicale>(N.TypeInfo);
  X.Alimentaire = BooleenStocke(N.Alimentaire);
  return {};
}

TRef<core::IErreur> TNetInfoMedicale::SerialiserArticle(const TypeInfoMedicale& X, TypeNetInfoMedicale& N,
                                                        TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.OrigineCreation = OrigineVersStockee(X.OrigineCreation);
  N.Libelle = X.Libelle;
  N.TypeInfo = OrigineVersStockee(X.TypeInfo);
  N.Alimentaire = X.Alimentaire;
  return {};
}

TRef<core::IErreur> TNetRelationDossierInfoMedical::DeserialiserArticle(const TypeNetRelationDossierInfoMedical& N,
                                                                        TypeRelationDossierInfoMedical& X,
                                                                        TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.NumeroDossierMedical =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<TXiDossierMedical>(), N.IdentDossierMedical, true, FXi, erreur);
  X.NumeroInfoMedicale =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<TXiInfoMedicale>(), N.IdentInfoMedicale, true, FXi, erreur);
  X.DateRappel = N.DateRappel;
  return erreur;
}

TRef<core::IErreur> TNetRelationDossierInfoMedical::SerialiserArticle(const TypeRelationDossierInfoMedical& X,
                                                                      TypeNetRelationDossierInfoMedical& N,
                                                                      TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.IdentDossierMedical =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<TXiDossierMedical>(), X.NumeroDossierMedical, true, FXi, erreur);
  N.IdentInfoMedicale =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<TXiInfoMedicale>(), X.NumeroInfoMedicale, true, FXi, erreur);
  N.DateRappel = X.DateRappel;
  return erreur;
}

// ---- built-in rows ----

void TGestionnaireArticlesInitiauxInfoMedicale::GererArticlesPreExistants(bool AChercherSeulement) {
  using O = ms::TypeOrigineCreationInfoMedicale;
  auto* table = Table<TXiInfoMedicale>();
  if (!table) return;
  const auto service = Service<mc::IServiceInfoMedicale>();
  for (int o = 1; o <= ms::kNombreInfosMedicalesPreExistantes; ++o) {
    const auto origine = static_cast<O>(o);
    Cardinal n = table->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
    if (n == 0 && !AChercherSeulement) {
      const ms::TypeInfoMedicalePreExistante item = ms::InfoMedicalePreExistante(origine);
      if (const Cardinal m = table->NumeroArticleDeTypeEtLibelle(item.TypeInfo, item.Libelle)) {
        if (ModifierParService(service, [&](auto& s) {
              return s.ModifierOrigineCreation(m, static_cast<mc::TypeOrigineCreationInfoMedicale>(origine));
            }))
          n = m;
      } else {
        TypeInfoMedicale info;
        table->InitialiserArticle(info);
        info.OrigineCreation = origine;
        info.TypeInfo = item.TypeInfo;
        info.Libelle = item.Libelle;
        info.Alimentaire = item.Alimentaire;
        n = CreerParService(service, [&](auto& s, Cardinal& c) {
          return s.CreerSurModele(CommeArticleContrat<mc::TypeInfoMedicale>(info), c);
        });
      }
    }
    table->AjouterPreExistants(n);
  }
}

// ---- layouts and registration ----

namespace {
bool VlqAvant11(const TypeVersion& v) { return VersionAvant(v, 11, 0, 0); }
bool VlqAvant12_4(const TypeVersion& v) { return VersionAvantSur(v, 4, 12); }

// The road product's layouts before 11.0.0 and, when given, before 12.0.0.0.
std::vector<TRegleFormatQdr> ReglesVlq(const char16_t* AAvant11, const char16_t* AAvant12 = nullptr) {
  std::vector<TRegleFormatQdr> r = {{P::Tzq_VELMARE, &VlqAvant11, AAvant11}};
  if (AAvant12) r.push_back({P::Tzq_VELMARE, &VlqAvant12_4, AAvant12});
  return r;
}
}  // namespace

const std::vector<TRegleFormatQdr>& ReglesFormatActeMedical() {
  static const std::vector<TRegleFormatQdr> regles = ReglesVlq(u"TNetActeMedicalVLQAvant11_0_0");
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatDossierMedical() {
  static const std::vector<TRegleFormatQdr> regles =
      ReglesVlq(u"TNetDossierMedicalVLQAvant11_0_0", u"TNetDossierMedicalVLQAvant12_0_0");
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatInfoMedicale() {
  static const std::vector<TRegleFormatQdr> regles =
      ReglesVlq(u"TNetInfoMedicaleVLQAvant11_0_0", u"TNetInfoMedicaleVLQAvant12_0_0");
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatRelationDossierInfoMedical() {
  static const std::vector<TRegleFormatQdr> regles = ReglesVlq(u"TNetRelationDossierInfoMedicalVLQAvant11_0_0");
  return regles;
}

objectdb::TNetXi* InstancierActeMedical(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiActeMedical, TNetActeMedical>(ANetBase, u"ACTEMEDICAL", ReglesFormatActeMedical());
}

objectdb::TNetXi* InstancierDossierMedical(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiDossierMedical, TNetDossierMedical>(ANetBase, u"DOSSIERMEDICAL",
                                                                      ReglesFormatDossierMedical());
}

objectdb::TNetXi* InstancierInfoMedicale(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r =
      InstancierSelonRegles<TXiInfoMedicale, TNetInfoMedicale>(ANetBase, u"INFOMEDICALE", ReglesFormatInfoMedicale());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxInfoMedicale>(ANetBase.GetBaseXi()));
  return r;
}

objectdb::TNetXi* InstancierRelationDossierInfoMedical(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiRelationDossierInfoMedical, TNetRelationDossierInfoMedical>(
      ANetBase, u"RELATIONDOSSIERINFOMEDICAL", ReglesFormatRelationDossierInfoMedical());
}

}  // namespace formats::shared
