#pragma once
// The fixed lists of the Modello 770 frontispiece pages, their texts exactly as the pages show
// them (Windows-1252). A combo box's entry is a code, "=" and its text; a pick-list entry of the
// legal natures is a code filled up to two characters, a blank and the description; an ATECO
// section is its letter, a blank and its name.

// Tipo dichiarazione (field 50).
inline constexpr const char* tabTipoDichiarazione[] = {
    "N=Normale",
    "I=Integrativa",
    "C=Correttiva",
};

// The agent's sex (field 54).
inline constexpr const char* tabSesso[] = {
    "M=Maschile",
    "F=Femminile",
};

// Stato societa' (field 55).
inline constexpr const char* tabStatoSocieta[] = {
    "1=Soggetto in normale attivita'",
    "2=Soggetto in liquidazione per cessazione attivita'",
    "3=Soggetto in fallimento o liquidazione coatta amm.va",
    "4=Soggetto estinto",
};

// Situazione (field 57).
inline constexpr const char* tabSituazione[] = {
    "1=Periodo con inizio di liquid.per cess.attivita',fall.,liq.coatta amm.",
    "2=Periodi successivi a quello di fallimento o messa in liquidazione'",
    "3=Periodo in cui ha avuto termine la liquidazione per cess.fall.liq.amm.",
    "5=Periodo di trasformazione da soggetto IRPEG a non soggetto e viceversa",
    "6=Periodo normale di imposta",
};

// The 21 sections of the ATECO classification, the section letter first.
inline constexpr const char* tabSezioniAteco[] = {
    "A AGRICOLTURA, SILVICOLTURA E PESCA",
    "B ESTRAZIONE DI MINERALI DA CAVE E MINIERE",
    "C ATTIVITITA' MANIFATTURIERE",
    "D FORNITURA DI ENERGIA ELETTRICA, GAS, VAPORE E ARIA CONDIZIONATA",
    "E FORNITURA DI ACQUA,RETI FOGNARIE,ATTIVITA' DI GESTIONE DEI RIFIUTI",
    "F COSTRUZIONI",
    "G COMMERCIO ALL'INGROSSO E AL DETTAGLIO; RIPARAZIONE DI AUTOVEICOLI E MOTOCICLI",
    "H TRASPORTO E MAGAZZINAGGIO",
    "I ATTIVITA'DEI SERVIZI DI ALLOGGIO E DI RISTORAZIONE",
    "J SERVIZI DI INFORMAZIONE E COMUNICAZIONE",
    "K ATTIVITA' FINANZIARIE E ASSICURATIVE",
    "L ATTIVITA' IMMOBILIARI",
    "M ATTIVITA' PROFESSIONALI, SCIENTIFICHE E TECNICHE",
    "N NOLEGGIO, AGENZIE DI VIAGGIO, SERVIZI DI SUPPORTO ALLE IMPRESE",
    "O AMMINISTRAZIONE PUBBLICA E DIFESA; ASSICURAZIONE SOCIALE OBBLIGATORIA",
    "P ISTRUZIONE",
    "Q SANITA' E ASSISTENZA SOCIALE",
    "R ATTIVITA' ARTISTICHE, SPORTIVE, DI INTRATTENIMENTO E DIVERTIMENTO",
    "S ALTRE ATTIVITA' DI SERVIZI",
    "T ATTIVITA' DI FAMIGLIE E CONVIVENZE COME DATORI DI LAVORO PERSONALE DOMESTICO;PRODUZIONE",
    "U ORGANIZZAZIONI ED ORGANISMI EXTRATERRITORIALI",
};

// The 52 legal natures (field 56): the code in two characters, a blank, the description. The
// first has no code; there are no codes 44 to 49 or 57 to 89.
inline constexpr const char* tabNaturaGiuridica[] = {
    "   Nessun dato",
    "1  Soc.in accomandita per azioni",
    "2  S.R.L.",
    "3  S.P.A.",
    "4  Soc.coop.e consorzi reg.pref.",
    "5  Altre societa cooperative",
    "6  Mutue assicuratrici",
    "7  Consorzi pers.giuridica",
    "8  Associazioni riconosciute",
    "9  Fondazioni",
    "10 Altri enti pers.giuridica",
    "11 Consorzi senza pers.giurid.",
    "12 Associazioni non ric.-comitati",
    "13 Altre organ.senza pers.giurida",
    "14 Enti pubblici economici",
    "15 Enti pubblici non economici",
    "16 Casse mutue e fondi prev.",
    "17 Opere pie e soc.mutuo soccorso",
    "18 Enti ospedalieri",
    "19 Enti di previd.ass.sociale",
    "20 Aziende autonome cure sogg.tur.",
    "21 Aziende regionali prov.e consorzi",
    "22 Societa,org.enti cost.estero",
    "23 Societa' semplici irreg.fatto",
    "24 S.N.C.",
    "25 S.A.S.",
    "26 Societa' di armamento",
    "27 Associazioni tra artisti e profess.",
    "28 Aziende coniugali",
    "29 GEIE",
    "30 Sog.non res.-Societa semplici irreg.fatto",
    "31 Sog.non res.-Societa'in nome collettivo",
    "32 Sog.non res.-S.A.S.",
    "33 Sog.non res.-Societa' di armamento",
    "34 Sog.non res.-Associazioni tra professionisti",
    "35 Sog.non res.-Societa'in accomandita per azioni",
    "36 Sog.non res.-S.R.L.",
    "37 Sog.non res.-S.P.A.",
    "38 Sog.non res.-Consorzi",
    "39 Sog.non res.-Altri enti ed istituti",
    "40 Sog.non res.-Assoc.riconosciute e non",
    "41 Sog.non res.-Fondazioni",
    "42 Sog.non res.-Opere pie e soc.mutuo soccorso",
    "43 Sog.non res.-Altre organizz.di persone e beni",
    "50 S.P.A.aziende speciali e consorzi",
    "51 Condomini",
    "52 Imprese individuali artigiane",
    "53 Imprese individuali commerciali",
    "54 Enti ecclesiastici",
    "55 Lavoratori Autonomi professionisti",
    "56 Altri lavoratori Autonomi",
    "90 Organi,amministrazioni Stato/Comuni/Prov etcc",
};

// The representative's role (field 95): the code in the first two characters.
inline constexpr const char* tabCariche770[] = {
    "00 Esclude Sezione Rappresentante",
    "01 Rappresentante legale o di fatto",
    "02 Curatore di eredita' giacente",
    "03 Curatore fallimentare",
    "04 Commissario liquidatore",
    "05 Commissario giudiziale",
    "06 Rappresentante di soggetto non residente",
    "07 Erede del contribuente",
    "08 Liquidatore",
    "09 Soggetto per c/o soggetto estinto",
    "10 Rappres.di soggetto non residente",
    "11 Tutore di minore o interdetto",
    "12 Liquidatore di ditta individuale",
    "13 Amministratore di condominio",
    "14 Soggetto per c/o pubbl.amministrazione",
    "15 Liquidatore di pubblica amministrazione",
};

// The type of control body that signs the return (fields 78, 80, 82): the code is the first
// character, a blank for none.
inline constexpr const char* tabSoggettiControllo[] = {
    "  Nessun dato",           "1 Revisore contabile", "2 Responsabile della Societa' di revisione",
    "3 Societa' di revisione", "4 Collegio sindacale",
};

// The type of transmission commitment (field 84).
inline constexpr const char* tabTipoImpegno770[] = {
    "1 predisposta dal contribuente",
    "2 predisposta dall 'intermediario",
};
