#include "formats/shared/NetTableQdr_SMSType.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using CM = ms::TypeCategorieMessage;
using GIM = ms::TypeGenreIndividuMessage;
using OS = TypeOrigineSMSTypeStockee;
using ms::TMethodesEnsembleOptionVisibiliteMessage;
using ms::TypeProduitsMessage;
using P = TypeProduitQuorvel;

constexpr const char16_t* kLibelleSMSBonneRentree = u"Bonne rentrée";

// ---- the older layouts ----

namespace sms_type {

void DestinataireZKT(const TNetXiQdr&, core::Byte AValeur, TypeSMSType& X, TRef<core::IErreur>&) {
  const GIM destinataire = GenreIndividuDepuisDestinataireZKT(AValeur);
  X._GenreDestinataire = Ord(destinataire);
  X._OptionsVisibilite = OptionsDuDestinataire(destinataire);
}

void ApresLibelleZKT(const TNetXiQdr&, TypeSMSType& X) {
  X._OrigineCreation = Ord(X.Libelle == kLibelleSMSBonneRentree ? OS::ProfBonneRentree : OS::Utilisateur);
  X._Categorie = Ord(CM::CM_Divers);
  X.ProduitsUtilisateurs = TypeProduitsMessage{P::Tzq_ZKT};
}

void DestinataireVLQ(const TNetXiQdr&, core::Byte AValeur, TypeSMSType& X, TRef<core::IErreur>&) {
  // TypeDestinataireSMSType: Eleve 0, Responsable 1, Professeur 2, Personnel 3.
  static constexpr GIM kDestinataires[] = {GIM::GIM_Eleve, GIM::GIM_Responsable, GIM::GIM_Professeur,
                                           GIM::GIM_Personnel};
  const GIM destinataire = AValeur < std::size(kDestinataires) ? kDestinataires[AValeur] : GIM::GIM_Professeur;
  X._GenreDestinataire = Ord(destinataire);
  X._OptionsVisibilite = OptionsDuDestinataire(destinataire);
}

void GenreInfoVLQ(const TNetXiQdr&, core::Byte AValeur, TypeSMSType& X, TRef<core::IErreur>&) {
  // A built-in template's origin and category, else those of the kind of
  // information (TypeGenreInfoSMS: Eleve 0, Diverse 1, Retard 2, Absence 3).
  X._OrigineCreation = Ord(OS::Utilisateur);
  X._Categorie = Ord(AValeur == 0 || AValeur == 3 ? CM::CM_Absence : AValeur == 2 ? CM::CM_Retard : CM::CM_Divers);
  for (const TModeleSMSTypeIntegre& m : ModelesSMSTypeIntegres())
    if (X.Libelle == m.Libelle) {
      X._OrigineCreation = Ord(m.Origine);
      X._Categorie = Ord(m.Categorie);
      break;
    }
  X.ProposeParDefaut = false;
  X.ProduitsUtilisateurs = TypeProduitsMessage{P::Tzq_VELMARE};
}

}  // namespace sms_type

// ---- built-in templates ----

std::span<const TModeleSMSTypeIntegre> ModelesSMSTypeIntegres() {
  static const TModeleSMSTypeIntegre kModeles[] = {
      {u"SMS absence",
       u"«Prénom de l'élève» a été absent de l'établissement aujourd'hui. Merci de nous contacter au plus vite afin "
       u"de régulariser cette absence.",
       OS::RespAbsenceEleve, CM::CM_Absence},
      {u"SMS absence ouverte",
       u"«Prénom de l'élève» est absent de l'établissement depuis «Début absence». Merci de nous contacter au plus "
       u"vite afin de régulariser cette absence.",
       OS::RespAbsenceEleveOuverte, CM::CM_Absence},
      {u"SMS cours manqué",
       u"«Prénom de l'élève» a été absent «Horaires absence» au cours de «Matière cours». Merci de nous contacter au "
       u"plus vite afin de régulariser cette absence.",
       OS::RespCoursManqueEleve, CM::CM_Absence},
      {u"SMS retard",
       u"«Prénom de l'élève» a été en retard en cours aujourd'hui. Merci de nous contacter au plus vite afin de "
       u"régulariser ce retard.",
       OS::RespRetardEleve, CM::CM_Retard},
  };
  return kModeles;
}

namespace {
Cardinal TrouverOuCreer(TGestionnaireArticlesInitiauxSMSType& G, bool AChercherSeulement,
                        const TModeleSMSTypeIntegre& m, GIM ADestinataire, const TypeProduitsMessage& AProduits,
                        core::Byte AOptions) {
  auto* table = G.Table<TXiSMSTypeQDR>();
  if (!table) return 0;
  Cardinal n = AppelProtege([&]() -> Cardinal {
    for (const Cardinal c : table->NumerosArticlesGenreDestinataireEtCategorie(ADestinataire, m.Categorie)) {
      const TypeSMSType* ligne = table->Lire(c);
      if (ligne && ligne->Libelle == m.Libelle) return c;
    }
    return 0;
  });
  if (n == 0 && !AChercherSeulement) {
    n = CreerParService(G.Service<mc::IServiceSMSTypeQdr>(), [&](mc::IServiceSMSTypeQdr& s, Cardinal& c) {
      return s.Creer(static_cast<mc::TypeOrigineCreationSMSType>(m.Origine), ADestinataire, m.Categorie, m.Libelle,
                     m.Texte, AProduits, TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(AOptions), c);
    });
  }
  G.ApresArticlePreExistant(AChercherSeulement, n);
  return n;
}
}  // namespace

void TGestionnaireArticlesInitiauxSMSType::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiSMSTypeQDR>();
  if (!table) return;
  for (const TModeleSMSTypeIntegre& m : ModelesSMSTypeIntegres())
    table->AjouterPreExistants(
        TrouverOuCreer(*this, AChercherSeulement, m, GIM::GIM_Responsable, TypeProduitsMessage{P::Tzq_VELMARE}, 36));
}

void TGestionnaireArticlesInitiauxSMSType::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  const String texte = u"«" + Texte(u"RubriqueCourrierZKTBaliseCivNomProf") + u"»\r\nJe vous souhaite une bonne rentrée !";
  const TModeleSMSTypeIntegre exemple{kLibelleSMSBonneRentree, texte.c_str(), OS::ProfBonneRentree, CM::CM_Divers};
  TrouverOuCreer(*this, false, exemple, GIM::GIM_Professeur, TypeProduitsMessage{P::Tzq_ZKT}, 32);
}

// ---- layouts and registration ----

using TFormatsSMSType =
    TFormatsModelesMessages<TXiSMSTypeQDR, TNetSMSTypeQdr, TGestionnaireArticlesInitiauxSMSType,
                            TNetSMSTypeZKTAvant15_0_0, TNetSMSTypeZKTAvant16_0_0, TNetSMSTypeZKTAvant17_0_0,
                            TNetSMSTypeVLQAvant11_0_0, TNetSMSTypeVLQAvant12_0_0>;
TypeClasseNetXi ClasseNetSMSType(P p, const core::TypeVersion& v) { return TFormatsSMSType::Classe(p, v); }
objectdb::TNetXi* InstancierSMSType(TNetBaseQdr& ANetBase) { return TFormatsSMSType::Instancier(ANetBase, u"SMSTYPE"); }

}  // namespace formats::shared
