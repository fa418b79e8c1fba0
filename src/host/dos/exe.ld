/* A small-model MZ executable: one code segment and one data segment (constants, variables,
   zeroed variables and the stack), each at most 64 KB. The header is written here, so no
   relocation is needed: the start-up takes DS from the SS that DOS sets from the header. */
OUTPUT_FORMAT(binary)
ENTRY(_start)

STACK_SIZE = DEFINED(STACK_SIZE) ? STACK_SIZE : 0x2000;
HEADER_SIZE = 32;

SECTIONS
{
    .header 0 : AT(0)
    {
        SHORT(0x5A4D)                        /* "MZ" */
        SHORT(__file_size % 512)             /* bytes in the last page */
        SHORT((__file_size + 511) / 512)     /* pages of 512 bytes */
        SHORT(0)                             /* relocations */
        SHORT(HEADER_SIZE / 16)              /* header paragraphs */
        SHORT(__extra_paragraphs)            /* minimum memory beyond the image */
        SHORT(__extra_paragraphs)            /* maximum: no heap, the rest stays free */
        SHORT(__data_paragraph)              /* SS, relative to the image */
        SHORT(__stack_top)                   /* SP */
        SHORT(0)                             /* checksum */
        SHORT(_start)                        /* IP */
        SHORT(0)                             /* CS, relative to the image */
        SHORT(0x1C)                          /* relocation table offset */
        SHORT(0)                             /* overlay */
        LONG(0)
    }

    .text 0 : AT(HEADER_SIZE)
    {
        KEEP(*(.text.start))
        *(.text .text.*)
        . = ALIGN(16);
    }
    __code_size = SIZEOF(.text);
    __data_paragraph = __code_size / 16;

    .data 0 : AT(HEADER_SIZE + __code_size)
    {
        *(.rodata .rodata.*)
        *(.data .data.* .data.rel.ro .data.rel.ro.*)
        . = ALIGN(2);
    }
    __data_size = SIZEOF(.data);

    .bss (NOLOAD) :
    {
        __bss_start = .;
        *(.bss .bss.* COMMON)
        . = ALIGN(2);
        __bss_end = .;
        . += STACK_SIZE;
        . = ALIGN(16);
        __stack_top = .;
    }

    __file_size = HEADER_SIZE + __code_size + __data_size;
    __extra_paragraphs = (__stack_top - __data_size + 15) / 16;

    ASSERT(__code_size <= 0x10000, "the code segment exceeds 64 KB")
    ASSERT(__stack_top < 0x10000, "the data segment exceeds 64 KB")
    ASSERT(SIZEOF(.header) == HEADER_SIZE, "the MZ header is not 32 bytes")

    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.init_array*) *(.ctors*) }
}
